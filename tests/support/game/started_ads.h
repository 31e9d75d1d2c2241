#pragma once

#include "support/engine/test_app.h"

namespace hm {

// Starts the game's ads on fakes that never load a rewarded ad, and waits until they have
// started: the state in which a reward offer must fail gracefully. The fakes outlive the
// application, whose ads still talk to them while it ends.
void StartAdsWithoutRewardedAd(engine::TestApp& app);

}  // namespace hm

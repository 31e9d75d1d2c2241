#pragma once

// What every reward for a rewarded ad shares: whether one can be shown now (the mediation service
// has started and an ad is loaded), and the native dialog that tells the player none is
// available.

namespace hm {

bool IsRewardedAdAvailable();
// "error_NoAd" over "error_AdNotAvailable", in the player's language.
void ShowNoAdDialog();

}  // namespace hm

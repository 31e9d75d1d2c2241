#pragma once

// What the meta features ask of the rest of the game, served by the facades of this run: tuning
// values, analytics, rewarded ads, the banner, dialogs, texts, the loading overlay, cloud saves,
// links and mail.

#include "platform/app_platform.h"
#include "platform/settings.h"

namespace hm {

void InstallMetaServices(const AppFacts& facts, const platform::Settings& settings);

}  // namespace hm

#pragma once

// What the meta features take from this run that they cannot know themselves: the facts of the
// build and the device that the support mail reports. Everything else they reach through the
// game's own facades.

#include "platform/app_platform.h"
#include "platform/settings.h"

namespace hm {

void InstallMetaServices(const AppFacts& facts, const platform::Settings& settings);

}  // namespace hm

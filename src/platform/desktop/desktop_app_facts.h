#pragma once

// The facts the ads and the analytics report about a desktop: the neutral system, this build,
// the machine's system name, the interface language, the window, and a device identifier made
// once and kept in the preference store.

#include <string>

#include "engine/host/host.h"
#include "engine/io/preferences.h"
#include "platform/app_platform.h"

namespace hm {

inline constexpr const char* DeviceIdKey = "DeviceId";

AppFacts DesktopAppFacts(engine::Host& host, engine::Preferences& preferences,
                         const std::string& language);

}  // namespace hm

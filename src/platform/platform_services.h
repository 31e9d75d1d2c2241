#pragma once

#include <memory>

#include "platform/device.h"
#include "platform/remote_config_service.h"
#include "platform/settings.h"

namespace hm::platform {

// The outside services of the running application, installed by the program's start (or by a
// test) before the game uses them. They belong to the run, not to the process.
struct Services {
    Settings settings;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
};

// The running application's services.
Services& Current();

// Shorthands that answer safely while a service is not installed: unreachable, no figure, "en".
bool InternetReachable();
std::optional<std::uint64_t> FreeSpace();
std::string SystemLanguage();

}  // namespace hm::platform

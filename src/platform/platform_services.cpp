/*
 * Gives access to the services held as state of the running Runtime. The shorthands look the
 * device up on each call, so one installed later is used from then on.
 */
#include "platform/platform_services.h"

#include "engine/runtime/runtime.h"

namespace hm::platform {

Services& Current() {
    return engine::Runtime::Get().State<Services>();
}

bool InternetReachable() {
    const auto& device = Current().device;
    return device && device->InternetReachable();
}

std::optional<std::uint64_t> FreeSpace() {
    const auto& device = Current().device;
    // None therefore means either no device or a device without a figure.
    return device ? device->FreeSpace() : std::nullopt;
}

std::string SystemLanguage() {
    const auto& device = Current().device;
    return device ? device->SystemLanguage() : "en";
}

}  // namespace hm::platform

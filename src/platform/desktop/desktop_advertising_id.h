#pragma once

// A desktop has no advertising identifier: both ways of asking answer that there is none, the
// second a moment later on the main thread, as a system would.

#include "platform/advertising_id.h"

namespace hm {

class DesktopAdvertisingId : public IAdvertisingIdClient {
public:
    engine::Result<AdvertisingIdInfo> GetAdvertisingIdInfo() override;
    void RequestAdvertisingIdentifier(
        std::function<void(std::string id, bool trackingEnabled, std::string error)> done) override;
};

}  // namespace hm

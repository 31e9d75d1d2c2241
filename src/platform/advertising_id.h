#pragma once

// The system's advertising identifier, in the two ways systems hand it out: a client that answers
// on the calling thread (and may block, or fail), and a request that calls back later.

#include <functional>
#include <string>

#include "engine/base/result.h"

namespace hm {

struct AdvertisingIdInfo {
    std::string id;
    bool limitTracking = false;
};

class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    // Blocks until the system answers; fails when there is no client or it refuses.
    virtual engine::Result<AdvertisingIdInfo> GetAdvertisingIdInfo() = 0;
    // Calls back once, on any thread, with the identifier (empty when none), whether tracking is
    // allowed, and an error text (empty on success).
    virtual void RequestAdvertisingIdentifier(
        std::function<void(std::string id, bool trackingEnabled, std::string error)> done) = 0;
};

}  // namespace hm

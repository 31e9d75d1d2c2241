#pragma once

// An echo to a host, as the systems offer it: sent at once, answered later on any thread,
// either with the round trip or with the news that no reply came in time.

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/result.h"

namespace hm {

enum class PingStatus { Replied, TimedOut };

struct PingReply {
    PingStatus status = PingStatus::TimedOut;
    // Measured on a reply; negative otherwise.
    std::chrono::milliseconds roundTrip{-1};
};

class IPing {
public:
    virtual ~IPing() = default;
    // Sends one echo to `address` (an IP address, not a name) and calls `done` exactly once, on
    // any thread, when the host replied or `timeout` has passed. Fails at once, without calling
    // `done`, when the echo cannot be sent at all: an address that is none, no route to it.
    virtual engine::Status Send(const std::string& address, std::chrono::milliseconds timeout,
                                std::function<void(PingReply)> done) = 0;
};

}  // namespace hm

#pragma once

#include <cstdint>

#include "platform/ping.h"

namespace hm::platform {

// The echo on a desktop. An echo request needs a raw socket, which a desktop program is not
// given, so this stand-in times a TCP handshake with the host's name-service port instead: a
// host that accepts or refuses the connection has replied, one that says nothing before the
// time-out has not. The wait runs on a worker thread.
class DesktopPing : public IPing {
public:
    static constexpr std::uint16_t NameServicePort = 53;

    explicit DesktopPing(std::uint16_t port = NameServicePort) : _port(port) {}

    engine::Status Send(const std::string& address, std::chrono::milliseconds timeout,
                        std::function<void(PingReply)> done) override;

private:
    std::uint16_t _port;
};

}  // namespace hm::platform

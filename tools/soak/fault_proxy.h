#pragma once

// FaultProxy stands between the game and the local backend on a loopback port of its own and
// passes every request through, unless it is told to fail them: then it answers as a network
// that is down (503 at once, never a hang, so that no wall-clock time-out decides anything) or as
// one that cuts answers short. The soak switches it at moments of game time, so a seed's faults
// land on the same requests on every run.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace soak {

enum class NetworkFault { None, Down, Truncated };

class FaultProxy {
public:
    explicit FaultProxy(int backendPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    // "http://127.0.0.1:N/"
    std::string BaseUrl() const;
    void SetFault(NetworkFault fault) { _fault.store(fault); }
    NetworkFault Fault() const { return _fault.load(); }
    // Requests answered so far, and those failed on purpose.
    int Served() const { return _served.load(); }
    int Failed() const { return _failed.load(); }

private:
    int _backendPort;
    int _port = 0;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<NetworkFault> _fault = NetworkFault::None;
    std::atomic<int> _served = 0, _failed = 0;
};

}  // namespace soak

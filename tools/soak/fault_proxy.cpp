/*
 * Forwards GET and POST requests to the backend from a server thread and bends the answers
 * according to the current fault. The owner sets that fault from its own thread, so the fault and
 * the counters are atomic. The constructor binds before it starts the thread, which makes BaseUrl
 * valid as soon as the object exists.
 */
#include "fault_proxy.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

namespace soak {

FaultProxy::FaultProxy(int backendPort)
    : _backendPort(backendPort), _server(std::make_unique<httplib::Server>()) {
    auto pass = [this](const httplib::Request& request, httplib::Response& response) {
        ++_served;
        // Read once, so that a switch in mid-request cannot give one answer two faults.
        NetworkFault fault = _fault.load();
        if (fault == NetworkFault::Down) {
            ++_failed;
            response.status = 503;
            response.set_content("the network is down", "text/plain");
            return;
        }
        httplib::Client backend("127.0.0.1", _backendPort);
        backend.set_read_timeout(120, 0);
        httplib::Headers headers;
        for (const char* name : {"Authorization", "Content-Type", "User-Agent"}) {
            if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
        }
        std::string target = request.target.empty() ? request.path : request.target;
        httplib::Result answer = request.method == "POST"
                                     ? backend.Post(target, headers, request.body,
                                                    request.get_header_value("Content-Type"))
                                     : backend.Get(target, headers);
        // No answer at all from the backend gives 502, which is not counted as a failure made on
        // purpose.
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        std::string body = answer->body;
        // Half an answer, as from a connection that dropped with its length unsaid.
        if (fault == NetworkFault::Truncated && body.size() > 1) {
            ++_failed;
            // A body of 101 bytes is cut to 50; one of 0 or 1 byte passes whole and uncounted.
            body.resize(body.size() / 2);
        }
        response.set_content(body, answer->get_header_value("Content-Type"));
    };
    _server->Get(".*", pass);
    _server->Post(".*", pass);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the fault proxy cannot bind a loopback port");
    // Bound already: connections wait in the backlog until the thread accepts them.
    _thread = std::thread([this] { _server->listen_after_bind(); });
}

FaultProxy::~FaultProxy() {
    // stop makes listen_after_bind return; without it the join would wait for ever.
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string FaultProxy::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

}  // namespace soak

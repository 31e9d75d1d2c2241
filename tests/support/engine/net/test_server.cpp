/*
 * Runs a cpp-httplib server on its own listener thread and answers from a table that tests fill by
 * path. Handler threads record each request under the mutex, copy the scripted answer out and then
 * work without the lock. One condition variable carries both news of arrivals and the ending flag,
 * so every delay doubles as a point where shutdown can interrupt it. Content providers run after
 * the handler has returned and share ownership of the answer for that reason.
 */
#include "support/engine/net/test_server.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include <httplib.h>

namespace engine {
namespace {

// Enough handler threads for every connection a test holds open at once.
constexpr std::size_t HandlerThreads = 32;

// Takes the characters as unsigned, because tolower is undefined for negative values. Names of
// different length are unequal, so a prefix does not match.
bool SameName(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
    // A plain scan, since the multimap orders its keys by case and find() would miss
    // "content-type" stored as "Content-Type".
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

TestServer::TestServer() : _server(std::make_unique<httplib::Server>()), _scheme("http") {
    Begin();
}

TestServer::TestServer(const TlsIdentity& identity)
    : _server(std::make_unique<httplib::SSLServer>(identity.CertificateFile().c_str(),
                                                   identity.KeyFile().c_str())),
      _scheme("https") {
    if (!_server->is_valid()) throw std::runtime_error("the TLS test server did not start");
    Begin();
}

void TestServer::Begin() {
    // Must be set before listening starts. The server owns the pool it gets here. A delayed or
    // stalled answer keeps its thread for the whole wait.
    _server->new_task_queue = [] { return new httplib::ThreadPool(HandlerThreads); };
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    // The pattern matches all paths, and the choice by path is left to Serve. Answers can
    // therefore be scripted while the server is already running.
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    // Bound on the constructing thread, so the port is known and Url() works as soon as the
    // constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test server found no free port");
    // The socket listens from here on; connections wait in its queue until the loop takes them.
    _listener = std::thread([this] { _server->listen_after_bind(); });
}

TestServer::~TestServer() {
    {
        // The flag changes under the mutex, so a waiter cannot check it, miss the notification and
        // then sleep out its full span. It is set before stop() because the listener ends only
        // once its handlers have returned.
        std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    // A stop() that comes before the accept loop has begun would go unnoticed by it.
    while (!_server->is_running()) std::this_thread::yield();
    _server->stop();
    _listener.join();
}

std::string TestServer::Url(const std::string& path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

// Replaces an earlier answer for the same path. A request already being served keeps the copy it
// took.
void TestServer::Answer(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
}

std::vector<ReceivedRequest> TestServer::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

// Counts all requests since the server started, including those answered with 404, so it returns
// at once if enough have come already. A request counts on arrival, before its answer is sent.
bool TestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [&] { return _received.size() >= count; });
}

bool TestServer::Wait(std::chrono::milliseconds span) const {
    std::unique_lock lock(_mutex);
    return !_changed.wait_for(lock, span, [&] { return _ending; });
}

void TestServer::Serve(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received{.method = request.method,
                             .path = request.path,
                             .body = request.body,
                             .remotePort = request.remote_port};
    for (const auto& [name, value] : request.headers) received.headers.emplace(name, value);
    std::optional<ScriptedAnswer> scripted;
    {
        std::lock_guard lock(_mutex);
        _received.push_back(std::move(received));
        // Looks up by the request's own path, as the record has just been moved away.
        if (auto found = _answers.find(request.path); found != _answers.end()) {
            scripted = found->second;
        }
    }
    _changed.notify_all();
    if (!scripted) {
        response.status = 404;
        response.set_content("no answer scripted", "text/plain");
        return;
    }
    auto answer = std::make_shared<const ScriptedAnswer>(std::move(*scripted));
    // A zero delay passes straight through unless the server is ending.
    if (!Wait(answer->delay)) {
        response.status = 503;
        return;
    }
    response.status = answer->status;
    for (const auto& [name, value] : answer->headers) response.set_header(name, value);

    using Delivery = ScriptedAnswer::Delivery;
    switch (answer->delivery) {
        case Delivery::Whole:
            response.set_content(answer->body, answer->contentType);
            break;
        case Delivery::Chunked:
            response.set_chunked_content_provider(
                answer->contentType, [this, answer](size_t offset, httplib::DataSink& sink) {
                    const std::string& body = answer->body;
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    // No pause before the first chunk or after the last. With 10 bytes and
                    // chunkBytes 4, the offsets 0, 4 and 8 send 4, 4 and 2 bytes, with waits
                    // before the second and third.
                    if (offset > 0 && !Wait(answer->chunkInterval)) return false;
                    size_t bytes =
                        std::min(std::max<size_t>(answer->chunkBytes, 1), body.size() - offset);
                    return sink.write(body.data() + offset, bytes);
                });
            break;
        case Delivery::Stall:
        case Delivery::Cut:
            response.set_content_provider(
                answer->body.size(), answer->contentType,
                [this, answer](size_t offset, size_t, httplib::DataSink& sink) {
                    // The full body size is announced but only this much is sent. With 10 bytes
                    // and chunkBytes 4, the client gets 4 and is owed 6. If chunkBytes covers the
                    // body, it arrives complete and nothing is left to stall or cut.
                    size_t first = std::min(answer->chunkBytes, answer->body.size());
                    if (offset == 0 && first > 0) return sink.write(answer->body.data(), first);
                    if (answer->delivery == Delivery::Stall) Wait(std::chrono::hours(1));
                    // Giving up with bytes still owed makes the server drop the connection.
                    return false;
                });
            break;
    }
}

}  // namespace engine

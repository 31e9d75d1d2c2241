#pragma once

// HttpClient runs the application's HTTP transfers on one worker thread of its own. It is owned
// by the running application (no process globals), so a test can start and stop several.
//
// Threads: Start() and the handles may be used from any thread. Every callback runs on the
// client's worker thread, one at a time; a callback may start or cancel transfers, but must not
// destroy the client. Once Cancel() has returned (or a handle has been destroyed), no callback of
// that transfer runs any more, so an owner may free what its callbacks use right after.

#include <functional>
#include <memory>

#include "engine/net/http_request.h"

namespace engine {

class HttpClientCore;
struct HttpTransferState;

using HttpProgressCallback = std::function<void(const HttpProgress&)>;
using HttpDoneCallback = std::function<void(HttpResponse)>;

// The caller's hold on one transfer. Destroying it cancels the transfer; an empty handle (default
// or moved from) does nothing.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Cancel(); }

    // Stops the transfer and its callbacks. Called from inside one of its own callbacks, it
    // returns at once and that callback is the last. From another thread it waits for a running
    // callback of this transfer to return. Harmless after the end and on an empty handle.
    void Cancel();

    bool Empty() const { return _state == nullptr; }

private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<HttpTransferState> state) : _state(std::move(state)) {}

    std::shared_ptr<HttpTransferState> _state;
};

class HttpClient {
public:
    HttpClient();
    // Ends every transfer still running: those whose handles are alive get OnDone with Canceled.
    // Then joins the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Begins a transfer. onDone runs exactly once unless the transfer is cancelled first, also
    // when the request is refused before sending. onProgress may be empty; it runs after each
    // piece of the body has arrived.
    [[nodiscard]] HttpTransfer Start(HttpRequest request, HttpProgressCallback onProgress,
                                     HttpDoneCallback onDone);

    // No transfer is queued or running: every onDone due has run. A stepped host waits for this
    // between frames, so that answers arrive at the same frame on every run. Any thread.
    bool Idle() const;

private:
    std::shared_ptr<HttpClientCore> _core;
};

}  // namespace engine

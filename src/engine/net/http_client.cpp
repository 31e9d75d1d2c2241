#include "engine/net/http_client.h"

#include "engine/net/curl_transfer.h"
#include "engine/net/http_client_core.h"

namespace engine {

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        Cancel();
        _state = std::move(other._state);
    }
    return *this;
}

void HttpTransfer::Cancel() {
    if (!_state) return;
    _state->canceled.store(true);
    std::shared_ptr<HttpClientCore> core = _state->core.lock();
    if (!core || !core->OnWorker()) {
        // Waits out a callback of this transfer that is running right now; the next one will see
        // the flag. On the worker itself that callback is the caller: there is nothing to wait
        // for, and the callbacks go when the worker drops the transfer.
        std::lock_guard wait(_state->callbackMutex);
        _state->onProgress = nullptr;
        _state->onDone = nullptr;
    }
    if (core) core->Wake();
}

HttpClient::HttpClient() : _core(HttpClientCore::Create()) {}

HttpClient::~HttpClient() {
    _core->Stop();
}

bool HttpClient::Idle() const {
    return _core->Pending() == 0;
}

HttpTransfer HttpClient::Start(HttpRequest request, HttpProgressCallback onProgress,
                               HttpDoneCallback onDone) {
    auto state = std::make_shared<HttpTransferState>();
    state->core = _core;
    state->onProgress = std::move(onProgress);
    state->onDone = std::move(onDone);
    _core->Enqueue(std::make_unique<CurlTransfer>(std::move(request), state));
    return HttpTransfer(std::move(state));
}

}  // namespace engine

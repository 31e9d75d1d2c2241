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
        // the flag. On the worker itself that callback is the caller, so there is nothing to wait.
        std::lock_guard wait(_state->callbackMutex);
    }
    if (core) core->Wake();
}

HttpClient::HttpClient() : _core(HttpClientCore::Create()) {}

HttpClient::~HttpClient() {
    _core->Stop();
}

HttpTransfer HttpClient::Start(HttpRequest request, HttpProgressCallback onProgress,
                               HttpDoneCallback onDone) {
    auto state = std::make_shared<HttpTransferState>();
    state->core = _core;
    _core->Enqueue(std::make_unique<CurlTransfer>(std::move(request), state, std::move(onProgress),
                                                  std::move(onDone)));
    return HttpTransfer(std::move(state));
}

}  // namespace engine

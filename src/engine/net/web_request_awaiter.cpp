#include "engine/net/web_request_awaiter.h"

#include "engine/async/scheduler.h"
#include "engine/net/http_fetch.h"

namespace engine {

// Reached from the client's thread only through the scheduler's queue, so the main thread alone
// touches it.
struct WebRequestAwaiter::State {
    Completion<HttpResponse> done;
};

WebRequestAwaiter::WebRequestAwaiter(HttpRequest request) : _state(std::make_shared<State>()) {
    Scheduler* scheduler = Scheduler::Current();
    std::weak_ptr<State> weak = _state;
    _transfer = Http().Start(std::move(request), {}, [scheduler, weak](HttpResponse response) {
        scheduler->Post([weak, response = std::move(response)]() mutable {
            if (auto alive = weak.lock()) alive->done.TrySetResult(std::move(response));
        });
    });
}

WebRequestAwaiter::~WebRequestAwaiter() {
    _transfer.Cancel();
    // A task still waiting hears that the transfer is gone rather than waiting for ever.
    if (_state) _state->done.TrySetCanceled();
}

bool WebRequestAwaiter::IsDone() const {
    return _state && _state->done.IsDone();
}

Completion<HttpResponse>::Awaiter WebRequestAwaiter::operator co_await() const {
    return _state->done.Wait();
}

}  // namespace engine

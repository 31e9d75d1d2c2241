#include "engine/net/http_fetch.h"

#include <memory>

#include "engine/runtime/runtime.h"

namespace engine {

HttpClient& Http() {
    return Runtime::Get().State<HttpClient>();
}

namespace {
// Shared between the client's thread and the main thread; the main thread alone reads `done`.
struct FetchState {
    Completion<HttpResponse> done;
    std::function<void(const HttpProgress&)> onProgress;
};
}  // namespace

Task<HttpResponse> Fetch(HttpRequest request, std::function<void(const HttpProgress&)> onProgress,
                         CancellationToken token) {
    Scheduler* scheduler = Scheduler::Current();
    auto state = std::make_shared<FetchState>();
    state->onProgress = std::move(onProgress);
    std::weak_ptr<FetchState> weak = state;
    HttpProgressCallback progress;
    if (state->onProgress) {
        progress = [scheduler, weak](const HttpProgress& value) {
            scheduler->Post([weak, value] {
                if (auto alive = weak.lock(); alive && !alive->done.IsDone())
                    alive->onProgress(value);
            });
        };
    }
    // The transfer handle lives in this frame: when the frame goes, the transfer stops.
    HttpTransfer transfer = Http().Start(
        std::move(request), std::move(progress), [scheduler, weak](HttpResponse response) {
            scheduler->Post([weak, response = std::move(response)]() mutable {
                if (auto alive = weak.lock()) alive->done.TrySetResult(std::move(response));
            });
        });
    Subscription cancel = token.Register([&transfer, state] {
        transfer.Cancel();
        state->done.TrySetCanceled();
    });
    co_return co_await state->done;
}

}  // namespace engine

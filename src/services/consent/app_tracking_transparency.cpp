/*
 * Turns the tracking-permission event into an awaitable answer: each request subscribes to the one
 * event kept in the runtime's state and resumes with the first status raised after that.
 */
#include "services/consent/app_tracking_transparency.h"

#include <memory>

#include "engine/async/completion.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct TrackingState {
    engine::Event<AuthorizationStatus> received;
};
}  // namespace

engine::Event<AuthorizationStatus>& AppTrackingTransparency::TrackingAuthorizationReceived() {
    return engine::Runtime::Get().State<TrackingState>().received;
}

engine::Task<AuthorizationStatus> AppTrackingTransparency::RequestTrackingAuthorizationAsync() {
    engine::Completion<AuthorizationStatus> answer;
    // Held through a shared pointer because the handler is created before Subscribe has returned
    // the subscription that the handler must end.
    auto subscription = std::make_shared<engine::Subscription>();
    // The handler lets go of itself once it has fired.
    *subscription = TrackingAuthorizationReceived().Subscribe(
        [answer, subscription](AuthorizationStatus status) mutable {
            answer.TrySetResult(status);
            subscription->Unsubscribe();
        });
    co_return co_await answer;
}

}  // namespace hm

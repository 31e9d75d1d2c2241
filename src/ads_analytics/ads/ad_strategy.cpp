#include "ads_analytics/ads/ad_strategy.h"

#include "engine/runtime/runtime.h"

namespace hm {

void BaseAdStrategy::StopObservation() {
    if (_cancellation) _cancellation->Cancel();
}

void BaseAdStrategy::RunObservation() {
    StopObservation();
    _cancellation.emplace();
    // On the application's scope, so that the attempt in progress outlives a replaced strategy.
    engine::Runtime::Get().Tasks().Start(Observation(AdDispatcher, _cancellation->Token()),
                                         "keep ads loaded");
}

engine::Task<> BaseAdStrategy::Observation(std::shared_ptr<IAdDispatcher> dispatcher,
                                           engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            co_await dispatcher->LoadAsync();
            co_await engine::Delay(engine::Seconds(PauseSeconds), token);
        }
    } catch (...) {
        // A stopped or failing loop ends quietly; the next start makes a new one.
        co_return;
    }
}

}  // namespace hm

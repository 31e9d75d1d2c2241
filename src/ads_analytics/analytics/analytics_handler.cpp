/*
 * Starts the analytics providers and registers three of them with the game-facing hub, and ties
 * the handler to the application's pause, focus and quit events. Init awaits the providers one
 * after another and registers them after the last has answered. The results and the event
 * subscriptions live in the running application's state.
 */
#include "ads_analytics/analytics/analytics_handler.h"

#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics/analytics/analytics_providers.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

struct HandlerState {
    std::map<std::string, bool> initResult;
    // The social provider is started but not registered; it is kept for its callback.
    std::shared_ptr<SocialSdkProvider> social;
    engine::Subscriptions hooks;
};

HandlerState& State() {
    return engine::Runtime::Get().State<HandlerState>();
}

}  // namespace

const std::map<std::string, bool>& AnalyticsHandler::InitResult() {
    return State().initResult;
}

void AnalyticsHandler::OnStart() {
    engine::Runtime& runtime = engine::Runtime::Get();
    HandlerState& state = State();
    // Dropping the old subscriptions first keeps a second start from handling each event twice.
    state.hooks.Clear();
    // The flag is inverted so that both hooks speak the same way: a pause and a loss of focus each
    // pass false.
    state.hooks += runtime.PauseChanged.Subscribe([](bool paused) { OnMinimized(!paused); });
    state.hooks += runtime.FocusChanged.Subscribe([](bool focus) { OnMinimized(focus); });
    state.hooks += runtime.Quitting.Subscribe([] { OnQuit(); });
}

void AnalyticsHandler::OnQuit() {
    State().hooks.Clear();
}

engine::Task<std::map<std::string, bool>> AnalyticsHandler::Init(
    AnalyticsServices services, std::shared_ptr<engine::Preferences> preferences,
    bool developmentBuild) {
    // Emptied before the first await, so InitResult shows no results of an earlier run while this
    // one is under way.
    State().initResult.clear();
    std::map<std::string, bool> result;
    try {
        auto metrics = std::make_shared<ProductMetricsProvider>(services.productMetrics);
        auto attribution = std::make_shared<AttributionProvider>(services.attribution);
        auto platform = std::make_shared<PlatformAnalyticsProvider>(services.platformAnalytics,
                                                                    preferences, developmentBuild);
        auto social = std::make_shared<SocialSdkProvider>(services.socialSdk);
        State().social = social;

        // A provider that is not ready gets no entry at all, so look for a missing name, not for
        // false.
        if (co_await metrics->Init()) result["ProductMetricsProvider"] = true;
        if (co_await attribution->Init()) result["AttributionProvider"] = true;
        if (co_await platform->Init()) result["PlatformAnalyticsProvider"] = true;
        if (co_await social->Init()) result["SocialSdkProvider"] = true;

        // Registration order is the order in which the hub hands out events. If an Init above
        // throws, none is registered: with metrics ready and attribution failing, the result holds
        // ProductMetricsProvider alone and the hub gets no provider.
        Analytics::RegisterProvider(metrics);
        Analytics::RegisterProvider(attribution);
        Analytics::RegisterProvider(platform);
    } catch (const engine::Canceled&) {
        // Cancellation goes on to the awaiting task and is not logged as a failed start; the
        // stored result stays empty.
        throw;
    } catch (const std::exception& failure) {
        // Without its providers the game still runs; its events then reach no service.
        engine::Log::Error("[Analytics] start-up failed: {}", failure.what());
    }
    State().initResult = result;
    co_return result;
}

}  // namespace hm

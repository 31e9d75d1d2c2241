#include "ads_analytics/analytics/analytics_debug.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct GameHubOverlay : AnalyticsDebug {};
struct CoreHubOverlay : AnalyticsDebug {};

// The overlay is part of the application's state, so the loop may hold it for the whole run.
engine::Task<> AgeEveryFrame(AnalyticsDebug* overlay) {
    for (;;) {
        co_await engine::NextFrame();
        overlay->Update(static_cast<float>(engine::Runtime::Get().GetScheduler().DeltaTime()));
    }
}
}  // namespace

AnalyticsDebug& AnalyticsDebug::GameHub() {
    return engine::Runtime::Get().State<GameHubOverlay>();
}

AnalyticsDebug& AnalyticsDebug::CoreHub() {
    return engine::Runtime::Get().State<CoreHubOverlay>();
}

void AnalyticsDebug::Add(const std::string& eventName, const EventParams& params) {
    std::string message = eventName + ": ";
    for (const auto& [name, value] : params)
        message += fmt::format("{}: {}; ", name, EventValueText(value).value_or(""));
    Data.push_back({static_cast<float>(EventShowTime), std::move(message)});
    if (!_hooked) {
        _hooked = true;
        engine::Runtime::Get().Tasks().Start(AgeEveryFrame(this), "analytics overlay");
    }
}

void AnalyticsDebug::Update(float deltaTime) {
    for (auto entry = Data.size(); entry-- > 0;) {
        Data[entry].ShowTime -= deltaTime;
        if (Data[entry].ShowTime <= 0) Data.erase(Data.begin() + static_cast<long>(entry));
    }
}

}  // namespace hm

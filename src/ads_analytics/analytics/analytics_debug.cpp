#include "ads_analytics/analytics/analytics_debug.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct GameHubOverlay : AnalyticsDebug {};
struct CoreHubOverlay : AnalyticsDebug {};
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
}

void AnalyticsDebug::Update(float deltaTime) {
    for (auto entry = Data.size(); entry-- > 0;) {
        Data[entry].ShowTime -= deltaTime;
        if (Data[entry].ShowTime <= 0) Data.erase(Data.begin() + static_cast<long>(entry));
    }
}

}  // namespace hm

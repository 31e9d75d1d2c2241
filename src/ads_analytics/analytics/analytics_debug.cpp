/*
 * Keeps the recent events of a hub, ages them frame by frame and draws them. Add and SetEnabled
 * both go through Hook, which starts a frame loop unless one is running. The loop calls Update and
 * then OnGui, and ends once the overlay is off and its list is empty. The box itself is built on
 * the first drawing pass while enabled.
 */
#include "ads_analytics/analytics/analytics_debug.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "engine/runtime/runtime.h"
#include "look/popup_layer.h"

namespace hm {
namespace {
// State is looked up by type, so two empty types give the two hubs separate overlays.
struct GameHubOverlay : AnalyticsDebug {};
struct CoreHubOverlay : AnalyticsDebug {};

// The overlay is part of the application's state, so the loop may hold it for the whole run. It
// runs only while there is something to age or to draw, so an idle game still sleeps.
engine::Task<> EveryFrame(AnalyticsDebug* overlay) {
    while (overlay->Enabled() || !overlay->Data.empty()) {
        co_await engine::NextFrame();
        overlay->Update(static_cast<float>(engine::Runtime::Get().GetScheduler().DeltaTime()));
        overlay->OnGui();
    }
    // The overlay is off by now, so this last pass hides the box.
    overlay->OnGui();
}
}  // namespace

AnalyticsDebug& AnalyticsDebug::GameHub() {
    return engine::Runtime::Get().State<GameHubOverlay>();
}

AnalyticsDebug& AnalyticsDebug::CoreHub() {
    return engine::Runtime::Get().State<CoreHubOverlay>();
}

void AnalyticsDebug::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) Hook();
}

void AnalyticsDebug::Hook() {
    if (_hooked) return;
    _hooked = true;
    // The overlay is passed as an argument, not captured: the lambda object is gone after this
    // statement, while an argument is kept in the coroutine's frame.
    engine::Runtime::Get().Tasks().Start(
        [](AnalyticsDebug* overlay) -> engine::Task<> {
            co_await EveryFrame(overlay);
            // Lets a later Add or SetEnabled start a new loop.
            overlay->_hooked = false;
        }(this),
        "analytics overlay");
}

void AnalyticsDebug::Add(const std::string& eventName, const EventParams& params) {
    std::string message = eventName + ": ";
    for (const auto& [name, value] : params)
        message += fmt::format("{}: {}; ", name, EventValueText(value).value_or(""));
    Data.push_back({static_cast<float>(EventShowTime), std::move(message)});
    Hook();
}

void AnalyticsDebug::Update(float deltaTime) {
    // Walks from the back so that an erase does not shift entries still to be visited. An entry
    // starting at 30 seconds with frames of 0.5 goes in the 60th frame.
    for (auto entry = Data.size(); entry-- > 0;) {
        Data[entry].ShowTime -= deltaTime;
        if (Data[entry].ShowTime <= 0) Data.erase(Data.begin() + static_cast<long>(entry));
    }
}

void AnalyticsDebug::OnGui() {
    if (!_enabled) {
        if (_view) _view->GetNode().SetActive(false);
        return;
    }
    if (!_view) {
        engine::Node& layer = look::SystemLayer();
        engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
        _view = &BuildAnalyticsDebugView(
            layer, this == &GameHub() ? "AnalyticsOverlay" : "AnalyticsCoreOverlay");
    }
    _view->GetNode().SetActive(true);
    _view->Show(Data);
}

}  // namespace hm

/*
 * Holds the last seen resolution and safe area in the application's state. Init sets a provisional
 * area and hooks BeforeRender, which compares the current size with the stored one, updates both
 * values and then raises the event. SafeArea returns the stored area, while Resolution and
 * GetSafeAreaRect ask the screen directly.
 */
#include "ui/layout/screen_utility.h"

#include "engine/log/log.h"
#include "engine/physics/camera.h"
#include "engine/physics/screen.h"
#include "engine/runtime/runtime.h"

namespace hm {

struct ScreenUtility::State {
    engine::Rect _safeArea;
    ScreenResolution _resolution;
    engine::Event<ScreenResolution> resolutionChanged;
    std::optional<engine::Subscription> beforeRender;
};

ScreenUtility::State& ScreenUtility::Shared() {
    return engine::Runtime::Get().State<State>();
}

void ScreenUtility::Init() {
    State& state = Shared();
    // Init leaves the stored resolution at 0 by 0, so the first check on a screen with a size
    // counts as a change and fetches the real safe area.
    state._safeArea = {0, 0, static_cast<float>(engine::Screen::Width()),
                       static_cast<float>(engine::Screen::Height())};
    engine::CameraSystem* cameras = engine::CameraSystem::Current();
    if (!cameras) {
        engine::Log::Warning("[Screen] No camera system: screen size changes go unnoticed");
        return;
    }
    state.beforeRender = cameras->BeforeRender.Subscribe(&ScreenUtility::BeforeRender);
}

void ScreenUtility::BeforeRender() {
    State& state = Shared();
    ScreenResolution now = Resolution();
    if (state._resolution == now) return;
    state._resolution = now;
    state._safeArea = GetSafeAreaRect();
    // Raised last, so that listeners calling SafeArea or SafeAreaCorners get values for the new
    // size.
    state.resolutionChanged.Raise(now);
}

ScreenResolution ScreenUtility::Resolution() {
    // The refresh rate is fixed at 0, so comparing resolutions here comes down to width and
    // height.
    return {engine::Screen::Width(), engine::Screen::Height(), 0};
}

engine::Rect ScreenUtility::SafeArea() {
    return Shared()._safeArea;
}

engine::Rect ScreenUtility::GetSafeAreaRect() {
    return engine::Screen::SafeArea();
}

engine::Rect ScreenUtility::GetSafeArea(ScreenResolution&) {
    return GetSafeAreaRect();
}

Corners ScreenUtility::SafeAreaCorners() {
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    // A screen without size has no notches to speak of; dividing by it would spread NaN into
    // every layout that reads the corners.
    if (width < 1 || height < 1) return {{0, 0, 0}, {1, 1, 0}};
    engine::Rect s = SafeArea();
    // On 1000 by 2000 pixels, an area from y 100 with height 1800 leaves 100 above it: the corners
    // are at 0.05 and 1 - 100 / 2000 = 0.95.
    return {{s.x / width, s.y / height, 0},
            {1 - (width - s.width - s.x) / width, 1 - (height - s.height - s.y) / height, 0}};
}

engine::Event<ScreenResolution>& ScreenUtility::ResolutionChanged() {
    return Shared().resolutionChanged;
}

}  // namespace hm

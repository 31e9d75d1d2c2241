/*
 * Refresh compares the safe area, screen size and orientation with those of the last fit and stops
 * if all are equal. Otherwise ApplySafeArea turns the pixel rectangle into anchors, and the event
 * tells listeners such as backgrounds about the panel. Awake must run first, since it sets the
 * panel both steps use.
 */
#include "ui/layout/safe_area.h"

#include "engine/runtime/runtime.h"
#include "ui/layout/screen_utility.h"

namespace hm {

namespace {
struct SafeAreaEvents {
    engine::Event<engine::RectTransform&> refreshed;
};
}  // namespace

engine::Event<engine::RectTransform&>& SafeArea::Refreshed() {
    return engine::Runtime::Get().State<SafeAreaEvents>().refreshed;
}

void SafeArea::Awake() {
    _panel = &Transform();
    Refresh();
}

void SafeArea::Refresh() {
    engine::Rect s = ScreenUtility::SafeArea();
    ScreenSize size{engine::Screen::Width(), engine::Screen::Height()};
    engine::ScreenOrientation orientation = engine::Screen::Orientation();
    if (s == _lastSafeArea && size == _lastScreenSize && _lastOrientation == orientation) return;
    _lastScreenSize = size;
    _lastOrientation = orientation;
    ApplySafeArea(s);
    Refreshed().Raise(*_panel);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    // Stored before the axes are overridden below, so that Refresh compares like with like.
    _lastSafeArea = r;
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    if (!ConformX) {
        r.x = 0;
        r.width = width;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = height;
    }
    if (width < 1 || height < 1) return;
    // Anchors are fractions of the screen: on 1000 by 2000 pixels, an area from y 100 with height
    // 1800 gives 0.05 and 0.95 vertically.
    engine::Vec2 min{r.x / width, r.y / height};
    engine::Vec2 max{(r.x + r.width) / width, (r.y + r.height) / height};
    if (_ignoreBottom) min.y = _panel->AnchorMin().y;
    if (_ignoreTop) max.y = _panel->AnchorMax().y;
    // A negative fraction leaves the panel's anchors as they were.
    if (min.x < 0 || min.y < 0 || max.x < 0 || max.y < 0) return;
    _panel->SetAnchors(min, max);
}

}  // namespace hm

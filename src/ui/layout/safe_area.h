#pragma once

// SafeArea fits its panel's anchors to the screen's safe area when it is created, so that
// nothing on the panel sits under a notch or a system bar. Each axis can be left to span the
// whole screen, and the panel can keep its own upper or lower anchor.

#include <optional>

#include "engine/async/event.h"
#include "engine/physics/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace hm {

class SafeArea : public engine::ComponentBase<SafeArea> {
public:
    // Raised with the panel after every fit, by every panel.
    static engine::Event<engine::RectTransform&>& Refreshed();

    bool ConformX = true;
    bool ConformY = true;
    bool _ignoreTop = false;
    bool _ignoreBottom = false;

    // Fits again if the safe area, the screen's size or its orientation changed since the last
    // fit.
    void Refresh();
    void ApplySafeArea(engine::Rect r);

protected:
    void Awake() override;

private:
    struct ScreenSize {
        int width = 0, height = 0;
        bool operator==(const ScreenSize&) const = default;
    };

    engine::RectTransform* _panel = nullptr;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
    ScreenSize _lastScreenSize;
    // None until the first fit: the screen may turn either way.
    std::optional<engine::ScreenOrientation> _lastOrientation;
};

}  // namespace hm

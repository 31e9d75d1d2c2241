#pragma once

// BottomSafeAreaFitter lets a bottom panel grow down over the bottom inset of the safe area (a
// home bar), so its background reaches the screen's edge while its top edge stays. It fits once,
// when created.

#include "engine/scene/component.h"
#include "ui/layout/screen_utility.h"

namespace hm {

class BottomSafeAreaFitter : public engine::ComponentBase<BottomSafeAreaFitter>,
                             public IScreenResolutionListener {
public:
    void OnResolutionChanged(ScreenResolution resolution) override;

protected:
    void Awake() override;

private:
    engine::RectTransform* _rect = nullptr;
    engine::Vec2 _size, _position;
};

}  // namespace hm

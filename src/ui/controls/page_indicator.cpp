#include "ui/controls/page_indicator.h"

#include "engine/tween/tweens.h"

namespace hm {

void PageIndicatorPoint::SetActive(bool active, bool animated) {
    if (!_activeImage) return;
    engine::Node& dot = _activeImage->GetNode();
    engine::Vec2 scale = active ? ShowScale : HideScale;
    // A quick second page turn must not leave the dot where the first turn's tween ends.
    engine::Tweens::Kill(dot);
    if (animated) {
        engine::Tweens::Scale(dot, scale, ScaleDuration);
    } else {
        dot.Transform().SetLocalScale(scale);
    }
}

void PageIndicator::SetActive(int pageIndex, bool animated) {
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (_points[i]) _points[i]->SetActive(static_cast<int>(i) == pageIndex, animated);
}

}  // namespace hm

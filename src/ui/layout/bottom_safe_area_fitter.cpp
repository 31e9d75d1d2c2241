/*
 * Fits the panel from the size and position stored in Awake, not from its current ones, so
 * repeated calls do not add up.
 */
#include "ui/layout/bottom_safe_area_fitter.h"

#include "engine/scene/rect_transform.h"

namespace hm {

void BottomSafeAreaFitter::Awake() {
    _rect = &Transform();
    _size = _rect->SizeDelta();
    _position = _rect->AnchoredPosition();
    OnResolutionChanged(ScreenUtility::Resolution());
}

void BottomSafeAreaFitter::OnResolutionChanged(ScreenResolution resolution) {
    if (!_rect) return;
    float inset =
        ScreenUtility::SafeAreaCorners().BottomLeft.y * static_cast<float>(resolution.height);
    // With a centred pivot, an inset of 100 adds 50 at each end, and moving down 50 puts the top
    // edge back.
    _rect->SetAnchoredPosition({_position.x, _position.y - inset * 0.5f});
    _rect->SetSizeDelta({_size.x, _size.y + inset});
}

}  // namespace hm

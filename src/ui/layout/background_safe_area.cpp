/*
 * Moves the background's inner vertical anchor to the panel's facing one: a bottom background's
 * upper anchor meets the panel's lower anchor, a top background's lower anchor the panel's upper.
 */
#include "ui/layout/background_safe_area.h"

namespace hm {

void BackgroundSafeArea::OnRefresh(engine::RectTransform& panel, float offset) {
    engine::RectTransform& rect = _rect ? *_rect : Transform();
    if (_bGType == BGType::Bottom) {
        rect.SetAnchorMax({rect.AnchorMax().x, panel.AnchorMin().y});
        rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + offset});
    } else {
        rect.SetAnchorMin({rect.AnchorMin().x, panel.AnchorMax().y});
    }
}

}  // namespace hm

/*
 * Sends primary clicks and direct Submit calls through one check before raising Click.
 */
#include "engine/ui/controls/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (IsPrimary(data)) Submit();
}

void Button::Submit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Click.Raise();
}

}  // namespace engine

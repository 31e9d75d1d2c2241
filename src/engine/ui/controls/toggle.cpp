#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowMark();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowMark();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (IsPrimary(data)) Submit();
}

void Toggle::Submit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    // Through the tint, so the mark's own colour stays what the screen gave it.
    if (Graphic* mark = _graphic.Get()) mark->SetTint(mark->Tint().WithAlpha(_isOn ? 1.f : 0.f));
}

}  // namespace engine

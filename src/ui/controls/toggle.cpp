#include "ui/controls/toggle.h"

#include "engine/tween/tweens.h"

namespace hm {

float Toggle::ToggleDistance() const {
    return Transform().Size().x / 5;
}

void Toggle::Awake() {
    _bg = GetComponent<engine::Graphic>();
}

void Toggle::Start() {
    if (_bg) _bg->SetColor(state ? activeColor : inactiveColor);
    if (knob)
        knob->Transform().SetAnchoredPosition({state ? ToggleDistance() : -ToggleDistance(), 0});
}

void Toggle::OnPointerClick(engine::PointerEventData&) {
    state = !state;
    float distance = ToggleDistance();
    // The knob settles one unit low once it has been tapped, as the switch was drawn.
    if (knob) engine::Tweens::Move(*knob, {state ? distance : -distance, -1}, kKnobDuration);
    if (_bg) engine::Tweens::Tint(*_bg, state ? activeColor : inactiveColor, kColorDuration);
    OnValueChanged.Raise(state);
}

}  // namespace hm

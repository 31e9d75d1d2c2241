#include "ui/controls/ui_toggle.h"

#include "engine/tween/tweens.h"

namespace hm {

void UIToggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    OnChanged();
    Changed.Raise(isOn);
}

void UIToggle::OnPointerClick(engine::PointerEventData&) {
    if (!Interactable) return;
    SetIsOn(!_isOn);
}

void AnimatedToggle::Awake() {
    UIToggle::Awake();
    float handleWidth = _handle ? _handle->Transform().Size().x : 0;
    _distance = (Transform().Size().x - handleWidth) * 0.5f;
    OnChanged();
}

void AnimatedToggle::OnChanged() {
    // A change from code during a slide replaces it. The flag to give back is the one from
    // before the first slide: the running slide has taken it away, and handing that back at
    // the end would leave the switch dead for good.
    if (_animation.IsActive()) {
        _animation.Kill();
    } else {
        _restoreInteractable = Interactable;
    }
    engine::Ref<AnimatedToggle> self(this);
    _animation = engine::Sequence::Create();
    _animation.SetTarget(*this);
    _animation.AppendCallback([self] {
        if (self) self->Interactable = false;
    });
    engine::Color color = _isOn ? _activeColor : _inactiveColor;
    if (_targetGraphic) {
        _animation.Append(engine::Tweens::Tint(*_targetGraphic, color, kDuration));
    } else {
        _animation.AppendInterval(kDuration);
    }
    if (_handle)
        _animation.Join(engine::Tweens::MoveX(*_handle, _isOn ? _distance : -_distance, kDuration));
    _animation.AppendCallback([self] {
        if (self) self->Interactable = self->_restoreInteractable;
    });
}

}  // namespace hm

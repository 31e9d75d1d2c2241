/*
 * Turns pointer events and the interactable flags into a tint and a scale. The pointer handlers
 * only record flags; Update works out the state from them each frame, lets ShowState start a
 * transition when it differs from the one shown, and advances it with StepTransition. Enabling,
 * disabling and changing the graphic apply a state at once, without a fade.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::IsInteractable(GetNode());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white, or it would keep the tint of the last state.
    if (Graphic* old = _targetGraphic.Get(); old && old != graphic) old->SetTint(Color::White());
    _targetGraphic = graphic;
    if (IsActiveAndEnabled()) ShowState(_shown, true);
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Sliding off the control keeps _pointerDown, so sliding back on shows it pressed again.
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (IsPrimary(data)) _pointerDown = true;
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (IsPrimary(data)) _pointerDown = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    _restScale = Transform().LocalScale();
    _scale = 1;
    ShowState(CurrentState(), true);
}

void Selectable::OnDisable() {
    // A disabled component receives no up or exit event, so a flag left set here would show a
    // press on the next enable.
    _pointerDown = _pointerInside = false;
    ShowState(SelectionState::Normal, true);
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(Color::White());
}

void Selectable::Update() {
    SelectionState state = CurrentState();
    if (state != _shown) ShowState(state, false);
    if (_elapsed < _duration) {
        Runtime* runtime = Runtime::Current();
        StepTransition(runtime ? static_cast<float>(runtime->GetScheduler().UnscaledDeltaTime())
                               : _duration);
    }
}

// Starts from the tint and scale now on screen, so a press let go halfway through its fade turns
// back without a jump.
void Selectable::ShowState(SelectionState state, bool instant) {
    _shown = state;
    Graphic* graphic = _targetGraphic.Get();
    _tintFrom = graphic ? graphic->Tint() : Color::White();
    switch (state) {
        case SelectionState::Normal:
            _tintTo = _colors.normal;
            break;
        case SelectionState::Pressed:
            _tintTo = _colors.pressed;
            break;
        case SelectionState::Disabled:
            _tintTo = _colors.disabled;
            break;
    }
    _scaleFrom = _scale;
    _scaleTo = state == SelectionState::Pressed && _pressAnimation ? _pressedScale : 1;
    _elapsed = 0;
    _duration = instant ? 0 : _colors.fadeDuration;
    StepTransition(0);
}

void Selectable::StepTransition(float seconds) {
    _elapsed += seconds;
    float t = _duration > 0 ? Clamp01(_elapsed / _duration) : 1;
    // Makes _elapsed equal _duration, which stops Update from stepping a finished transition.
    if (t >= 1) _elapsed = _duration;
    if (Graphic* graphic = _targetGraphic.Get())
        graphic->SetTint(Color::Lerp(_tintFrom, _tintTo, t));
    float scale = Lerp(_scaleFrom, _scaleTo, t);
    if (scale == _scale) return;
    // The scale at rest is whatever the node had when it began to give; anything that scales
    // the node in between (an opening popup) is not undone.
    if (_scale == 1) _restScale = Transform().LocalScale();
    _scale = scale;
    ApplyScale();
}

void Selectable::ApplyScale() {
    Transform().SetLocalScale(_restScale * _scale);
}

}  // namespace engine

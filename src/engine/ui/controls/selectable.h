#pragma once

// Selectable is the base of every control that a pointer presses: it knows whether it may be
// used (its own flag and every canvas group above it), whether a pointer holds it down, and
// shows that state: the target graphic is tinted towards the state's colour, and the control's
// node shrinks a little while pressed, so that a button visibly gives under the finger.
// Events reach a control that is not interactable too; each control decides what to ignore.

#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

// What a control shows: at rest, held down by a pointer over it, or not usable.
enum class SelectionState { Normal, Pressed, Disabled };

// The tint of the target graphic in each state, and how long the change between them takes.
struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color::Hex(0xC8C8C8);
    Color disabled = Color::Hex(0xC8C8C8, 0.5f);
    float fadeDuration = 0.1f;  // seconds of real time
};

class Selectable : public ComponentBase<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // The own flag and every canvas group above the control.
    bool IsInteractable() const;

    // The graphic that is tinted; by default the one on the control's own node.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // The node's scale while pressed, as a factor; 1 leaves the scale alone.
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float factor) { _pressedScale = factor > 0 ? factor : 1; }
    // Whether the node gives under the finger at all; the tint shows the state either way.
    bool PressAnimation() const { return _pressAnimation; }
    void SetPressAnimation(bool on) { _pressAnimation = on; }

    SelectionState CurrentState() const;
    bool IsPressed() const {
        return IsActiveAndEnabled() && CurrentState() == SelectionState::Pressed;
    }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows a state, faded or at once.
    virtual void ShowState(SelectionState state, bool instant);
    // Only the left button (or a finger) presses controls.
    static bool IsPrimary(const PointerEventData& data) {
        return data.button == PointerButton::Left;
    }

private:
    void StepTransition(float seconds);
    void ApplyScale();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    float _pressedScale = 1;
    bool _pressAnimation = true;

    bool _pointerDown = false;
    bool _pointerInside = false;
    SelectionState _shown = SelectionState::Normal;
    Color _tintFrom = Color::White(), _tintTo = Color::White();
    float _scaleFrom = 1, _scaleTo = 1, _scale = 1;
    float _elapsed = 0, _duration = 0;
    Vec2 _restScale{1, 1};
};

}  // namespace engine

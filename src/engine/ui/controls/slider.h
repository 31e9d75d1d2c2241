#pragma once

// Slider picks a value between a minimum and a maximum: its fill rectangle stretches to the
// value and its handle sits at it, both by their anchors along the slider's direction. A press
// anywhere in the slider's area jumps to that place; dragging follows the pointer at once,
// without a drag threshold; a press on the handle keeps the handle where it was grabbed.

#include "engine/async/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

// The way the value grows along the slider.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public ComponentBase<Slider, Selectable>,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    // Clamps (and rounds, for whole numbers); raises ValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    // The fill stretches inside its parent; the handle moves inside its parent, which is also
    // the area that takes presses (else the fill's parent).
    Node* FillRect() const { return _fill.Get(); }
    void SetFillRect(Node* fill);
    Node* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(Node* handle);

    Event<float> ValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vec2 screenPoint);
    bool MayDrag(const PointerEventData& data) const;
    int Axis() const;
    bool Reversed() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<Node> _fill, _handle;
    Vec2 _offset;
};

}  // namespace engine

/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Every change of value goes through Set, which clamps, stores, redraws and then notifies. Pointer
 * input takes the same path: UpdateDrag turns a screen point into a fraction, and
 * SetNormalizedValue turns that into a value. The grab offset taken in OnPointerDown holds for the
 * drag that follows.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

namespace engine {

namespace {
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::SetMinValue(float value) {
    if (value == _min) return;
    _min = value;
    // The old value may now lie outside the range: with 0.2 stored, a new minimum of 0.5 moves it
    // to 0.5 and raises ValueChanged.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == _max) return;
    _max = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == _wholeNumbers) return;
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range has no fractions; returning 0 avoids a division by zero.
    if (std::abs(_max - _min) < 1e-6f) return 0;
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(_min, _max, Clamp01(fraction)));
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Node* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* handle) {
    _handle = handle;
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    if (std::isnan(value)) value = _min;
    // std::clamp needs ordered bounds, and the minimum may be set above the maximum.
    float low = std::min(_min, _max), high = std::max(_min, _max);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamped(value);
    bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    // Raised last, so that a listener reads the new value and sees the visuals already moved.
    if (changed && notify) ValueChanged.Raise(_value);
}

int Slider::Axis() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float fraction = NormalizedValue();
    if (Node* fill = _fill.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        // The fill grows from the end where the value starts: at a fraction of 0.25, RightToLeft
        // spans 0.75 to 1 and LeftToRight spans 0 to 0.25.
        if (Reversed())
            Along(min, axis) = 1 - fraction;
        else
            Along(max, axis) = fraction;
        fill->Transform().SetAnchors(min, max);
    }
    if (Node* handle = _handle.Get()) {
        Vec2 min = handle->Transform().AnchorMin(), max = handle->Transform().AnchorMax();
        Along(min, axis) = Along(max, axis) = Reversed() ? 1 - fraction : fraction;
        handle->Transform().SetAnchors(min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return IsActiveAndEnabled() && IsInteractable() && IsPrimary(data);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    _offset = {};
    Node* handle = _handle.Get();
    Vec2 pressed = data.pointerPressRaycast.screenPosition;
    // Grabbing the handle stores the grab point and leaves the value alone; a press elsewhere
    // jumps there with no offset.
    if (handle && handle->Transform().ContainsScreenPoint(pressed))
        _offset = handle->Transform().InverseTransformPoint(pressed);
    else
        UpdateDrag(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Press sets this flag just before it calls here, so the first movement already drags.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vec2 screenPoint) {
    Node* area = _handle ? _handle->Parent() : (_fill ? _fill->Parent() : nullptr);
    if (!area) return;
    RectTransform& rect = area->Transform();
    int axis = Axis();
    Rect local = rect.LocalRect();
    float size = Along(local.Size(), axis);
    if (size <= 0) return;
    Vec2 cursor = rect.InverseTransformPoint(screenPoint) - local.Min();
    // In an area 200 wide, a cursor 100 from its left edge with an offset of 10 gives 90 / 200 =
    // 0.45, or 0.55 when reversed.
    float fraction = Clamp01((Along(cursor, axis) - Along(_offset, axis)) / size);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

}  // namespace engine

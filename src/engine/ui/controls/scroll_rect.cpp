/*
 * Moves a content node behind a view by dragging, wheel, inertia and spring-back. UpdateBounds
 * measures both in the view's local space, and CalculateOffset tells from those bounds how far the
 * content must shift to cover the view again, so bounds have to be fresh before offsets are asked
 * for. The pointer handlers place the content directly. LateUpdate learns the velocity while a
 * drag lasts, uses it up or springs back afterwards, and raises ValueChanged when bounds or
 * position differ from those it last recorded.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include "engine/runtime/runtime.h"

namespace engine {

namespace {
// Returns a reference, so per-axis code can write through it; 0 is x and anything else y.
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Moves towards a target like a critically damped spring that takes about `smoothTime` to
// arrive, never overshooting it; `velocity` carries the spring's speed between frames.
float SpringTowards(float current, float target, float& velocity, float smoothTime,
                    float deltaTime) {
    // The floor keeps the division below from meeting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any frame length, so a long frame cannot
    // make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; it then lands
    // exactly and stops.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    Node* viewport = _viewport.Get();
    return viewport ? viewport->Transform() : Transform();
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = ViewRect();
    _viewBounds = view.LocalRect();
    Node* content = _content.Get();
    if (!content) {
        // Without content, an empty rectangle at the view's centre stands in for it.
        _contentBounds = {_viewBounds.Center().x, _viewBounds.Center().y, 0, 0};
        return;
    }
    Vec2 corners[4];
    content->Transform().WorldCorners(corners);
    Affine toView = view.WorldToLocal();
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or scaled against the view.
    Vec2 min = toView.Apply(corners[0]), max = min;
    for (Vec2 corner : corners) {
        Vec2 local = toView.Apply(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // A content smaller than the view counts as filling it, placed by its pivot: a short list
    // anchored at its top stays at the top.
    Vec2 size = max - min, center = (min + max) / 2;
    Vec2 pivot = content->Transform().Pivot();
    // For a view of 0 to 100 and a 40-high content at its top with pivot y 1, the centre is 80 and
    // the excess 60. The centre moves by 30 to 50 and the height becomes 100, so the bounds match
    // the view and no correction follows.
    Vec2 excess = _viewBounds.Size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.height;
    }
    _contentBounds = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (_movement == MovementType::Unrestricted) return offset;
    // Tests the bounds as they would be after moving by delta, and answers the further shift that
    // closes a gap. With a view of 0 to 100 and content from -210 to 90, the top gap gives an
    // offset of 10. Gaps up to 0.001 count as none, and an axis that does not scroll stays 0.
    Vec2 min = _contentBounds.Min() + delta, max = _contentBounds.Max() + delta;
    if (_horizontal) {
        float maxOffset = _viewBounds.XMax() - max.x;
        float minOffset = _viewBounds.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        float maxOffset = _viewBounds.YMax() - max.y;
        float minOffset = _viewBounds.y - min.y;
        // The top edge wins: a list reads from its top.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Resistance grows with distance and the result never reaches the view size: 100 past the edge
    // of a 100-high view gives about 35.5. The sign of the input is kept.
    float stretched = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -stretched : stretched;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    Node* content = _content.Get();
    if (!content) return;
    Vec2 current = content->Transform().AnchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller computed.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->Transform().SetAnchoredPosition(position);
    // Callers go on reading the bounds after a move, so they are measured again here.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // A press stops coasting content at once, before it is known whether a drag follows.
    if (data.button == PointerButton::Left) _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !_content) return;
    // While one pointer leads, a second one cannot take the drag over.
    if (_dragging && data.pointerId != _dragPointer) return;
    BeginDragAt(data);
}

void ScrollRect::BeginDragAt(const PointerEventData& data) {
    UpdateBounds();
    // Every later OnDrag measures from this starting pair instead of adding up steps, so clamping
    // and rubber resistance do not accumulate. The cursor is kept in view space to match the
    // bounds.
    _pointerStartCursor = ViewRect().InverseTransformPoint(data.position);
    _contentStartPosition = _content->Transform().AnchoredPosition();
    _dragging = true;
    _dragPointer = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !_content) return;
    if (!_dragging) {
        // The finger that led has lifted while this one kept dragging: it leads from here.
        if (!data.dragging) return;
        BeginDragAt(data);
    }
    if (data.pointerId != _dragPointer) return;
    UpdateBounds();
    Vec2 cursor = ViewRect().InverseTransformPoint(data.position);
    Vec2 position = _contentStartPosition + (cursor - _pointerStartCursor);
    // CalculateOffset expects a shift from where the content is now, not from where the drag
    // began.
    Vec2 offset = CalculateOffset(position - _content->Transform().AnchoredPosition());
    // The offset first puts the content exactly at the edge; elastic movement then gives part of
    // the stretch back. Pulled 100 too far in a 100-high view, the offset is -100, RubberDelta
    // gives about -35.5, and the content rests 35.5 past the edge.
    position += offset;
    if (_movement == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Only the leading pointer ends the drag. The velocity is left as it is for LateUpdate to
    // coast on.
    if (data.button == PointerButton::Left && data.pointerId == _dragPointer) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // A notch away from the user brings up what lies above: the content moves down.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (_vertical && !_horizontal) {
        // With one scrolling axis the stronger wheel direction drives it, so (5, -1) scrolls a
        // vertical list by 5.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the next LateUpdate use three times the spring time, so the spring pulls less hard
    // against the wheel.
    if (data.IsScrolling()) _scrolling = true;
    Vec2 current = _content->Transform().AnchoredPosition();
    Vec2 position = current + delta * _scrollSensitivity;
    // Only clamped movement is corrected here; elastic content may pass the edge, and LateUpdate
    // brings it back.
    if (_movement == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // Dropping the drag and the speed keeps the content from coasting on when enabled again.
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    Node* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    Runtime* runtime = Runtime::Current();
    // Real time: a paused game still scrolls its menus.
    float deltaTime =
        runtime ? static_cast<float>(runtime->GetScheduler().UnscaledDeltaTime()) : 0.f;
    Vec2 offset = CalculateOffset({});
    if (deltaTime > 0) {
        // During a drag the position belongs to OnDrag, so neither spring nor inertia may move it.
        if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
            Vec2 current = content->Transform().AnchoredPosition();
            Vec2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = Along(_velocity, axis);
                // Each axis chooses for itself: one can spring back while the other still coasts.
                // Out of bounds, the spring goes before inertia.
                if (_movement == MovementType::Elastic && Along(offset, axis) != 0) {
                    float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                    Along(position, axis) = SpringTowards(
                        Along(current, axis), Along(current, axis) + Along(offset, axis), speed,
                        smoothTime, deltaTime);
                    if (std::abs(speed) < 1) speed = 0;
                } else if (_inertia) {
                    // Raising the rate to the elapsed time makes the slowdown independent of frame
                    // rate: a rate of 0.25 halves the speed in half a second, however many frames
                    // that takes.
                    speed *= std::pow(_decelerationRate, deltaTime);
                    // Decay alone would only creep towards zero, so speeds below 1 unit per second
                    // are cut off.
                    if (std::abs(speed) < 1) speed = 0;
                    Along(position, axis) += speed * deltaTime;
                } else {
                    speed = 0;
                }
            }
            if (_movement == MovementType::Clamped) position += CalculateOffset(position - current);
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            Vec2 moved = (content->Transform().AnchoredPosition() - _prevPosition) / deltaTime;
            // Blending evens out jerky pointer movement, so the last frame alone does not decide
            // the fling. A 0.02s frame takes over a fifth of the new speed, and frames of 0.1s or
            // more take all of it.
            _velocity = Vec2::Lerp(_velocity, moved, std::min(1.f, deltaTime * 10));
        }
    }
    Vec2 position = content->Transform().AnchoredPosition();
    if (!_hasPrevious || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        position != _prevPosition) {
        // The first pass only records a baseline and raises nothing.
        bool first = !_hasPrevious;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = position;
        _hasPrevious = true;
        // Raised after the values are stored, so a move made by a handler shows up as a change in
        // the next frame.
        if (!first) ValueChanged.Raise(NormalizedPosition());
    }
    // The slower spring lasts only for frames in which the wheel turned.
    _scrolling = false;
}

float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    float contentSize = axis == 0 ? _contentBounds.width : _contentBounds.height;
    float viewSize = axis == 0 ? _viewBounds.width : _viewBounds.height;
    float contentMin = axis == 0 ? _contentBounds.x : _contentBounds.y;
    float viewMin = axis == 0 ? _viewBounds.x : _viewBounds.y;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (contentSize - viewSize <= 0.0001f) return viewMin > contentMin ? 1.f : 0.f;
    // The share of the hidden length lying before the view's minimum edge: a view of 0 to 100 over
    // content from -150 to 150 gives 150 / 200 = 0.75. Vertically, 1 is the top.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    Node* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    float contentSize = axis == 0 ? _contentBounds.width : _contentBounds.height;
    float viewSize = axis == 0 ? _viewBounds.width : _viewBounds.height;
    float contentMin = axis == 0 ? _contentBounds.x : _contentBounds.y;
    float viewMin = axis == 0 ? _viewBounds.x : _viewBounds.y;
    float hidden = contentSize - viewSize;
    // Reverses NormalizedOnAxis: for that same content, value 1 wants the minimum at -200, so it
    // moves by -50.
    float wantedMin = viewMin - value * hidden;
    Vec2 local = content->Transform().LocalPosition();
    float target = Along(local, axis) + wantedMin - contentMin;
    // Differences this small are ignored, which also leaves a running velocity alone.
    if (std::abs(Along(local, axis) - target) <= 0.01f) return;
    Along(local, axis) = target;
    content->Transform().SetLocalPosition(local);
    // Coasting on this axis would otherwise carry the content away from the position just set.
    Along(_velocity, axis) = 0;
    UpdateBounds();
}

Vec2 ScrollRect::NormalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

}  // namespace engine

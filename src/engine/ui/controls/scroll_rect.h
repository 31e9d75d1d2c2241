#pragma once

// ScrollRect lets the player drag a content rectangle inside a viewport, as lists and pictures
// scroll on touch screens: the content follows the finger, keeps moving after a flick and slows
// down (inertia), and when pulled past its edges it stretches with growing resistance and
// springs back once let go (elastic), or stops at the edges (clamped). The viewport clips the
// content when it carries a RectMask2D. The content is a child of the viewport, so that both
// measure in the same units; velocities are in those units per second.
//
// One finger leads a drag at a time: a second finger on the view does not move it, and when the
// leading finger lifts, the other one takes over from where the content is.
//
// Derived views extend the drag steps (OnBeginDrag, OnDrag, OnEndDrag) and call the base
// steps; the zoom view of the pictures and the pager of pages are built that way.

#include "engine/async/event.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

// What happens at the content's edges: nothing, a stretch that springs back, or a hard stop.
enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public ComponentBase<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Node* Content() const { return _content.Get(); }
    void SetContent(Node* content) { _content = content; }
    // The clipping rectangle; the scroll view's own node when none is set.
    Node* Viewport() const { return _viewport.Get(); }
    void SetViewport(Node* viewport) { _viewport = viewport; }
    RectTransform& ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType Movement() const { return _movement; }
    void SetMovementType(MovementType type) { _movement = type; }
    // Seconds the content takes to spring back; the larger, the softer.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // The fraction of its speed the content keeps after one second of gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Clamp01(rate); }
    // Content units moved per wheel notch.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // Content units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // Where the view is over the content, 0 to 1 on each axis: (0, 0) shows the content's
    // bottom-left corner, (1, 1) its top-right one. A content no larger than the view reads 0.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    // Raised with the normalised position whenever the content or the view moved in a frame.
    Event<Vec2> ValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

    void SetContentAnchoredPosition(Vec2 position);

private:
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);
    void BeginDragAt(const PointerEventData& data);

    Ref<Node> _content, _viewport;
    bool _horizontal = true, _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40;

    Vec2 _velocity;
    bool _dragging = false;
    int _dragPointer = 0;
    bool _scrolling = false;
    Vec2 _pointerStartCursor, _contentStartPosition;
    // Both in the view's local space.
    Rect _viewBounds, _contentBounds;
    Rect _prevViewBounds, _prevContentBounds;
    Vec2 _prevPosition;
    bool _hasPrevious = false;
};

}  // namespace engine

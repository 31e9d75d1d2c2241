/*
 * Turns pinches, wheel steps and drags into changes of Content and mirrors them on the twin view.
 * Update reads pinch and wheel, and both run EnableSyncing, Zoom and RecalculateRect in that
 * order. Panning comes in through OnDrag. The twin follows by two paths: Scale and SliderZoom sync
 * it directly, and ValueChanged syncs it while this view leads.
 */
#include "game/board/zoom_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/camera.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/loading_screen.h"

namespace hm {

using engine::Vec2;

bool ZoomRect::IsInteraction() {
    return LoadingScreenClock::ZoomGesturesAllowed();
}

void ZoomRect::SetIsInteraction(bool allowed) {
    LoadingScreenClock::SetZoomGesturesAllowed(allowed);
}

void ZoomRect::Awake() {
    engine::ScrollRect::Awake();
    Viewport = engine::ScrollRect::Viewport();
    Content = engine::ScrollRect::Content();
    SetScrollActivity(true);
}

void ZoomRect::Update() {
    engine::ScrollRect::Update();
    if (!_isInteraction || !IsInteraction()) return;
    const engine::Input& input = engine::Runtime::Get().GetInput();
    if (input.TouchCount() != 2) {
        _ownsPinch = false;
    } else if (!_ownsPinch) {
        // The view between the fingers as they land takes the pinch, and keeps it until they
        // lift; its twin follows. Fingers landing elsewhere (on the HUD) zoom nothing.
        const engine::Touch& a = input.GetTouch(0);
        const engine::Touch& b = input.GetTouch(1);
        bool landing = a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began;
        // A pinch is taken only in a frame where a finger lands, so two fingers sliding in from
        // outside take nothing.
        _ownsPinch = landing && IsScreenPosInViewport((a.position + b.position) * 0.5f);
    }
    if (_ownsPinch) HandleTouches();
    if (!IsScrollActive() && input.TouchCount() <= 1) SetScrollActivity(true);
    if (input.MouseScrollDelta() != 0) HandleMouse();
}

void ZoomRect::HandleTouches() {
    if (IsScrollActive()) SetScrollActivity(false);
    const engine::Input& input = engine::Runtime::Get().GetInput();
    const engine::Touch& touch0 = input.GetTouch(0);
    const engine::Touch& touch1 = input.GetTouch(1);
    float distance = Vec2::Distance(touch0.position, touch1.position);
    // A new finger resets the baseline, so its first frame zooms by 0 instead of jumping.
    if (touch0.phase == engine::TouchPhase::Began || touch1.phase == engine::TouchPhase::Began)
        _lastDistance = distance;
    Vec2 world0 = ScreenToWorld(touch0.position), world1 = ScreenToWorld(touch1.position);
    Vec2 center = world0 + (world1 - world0) * 0.5f;
    // With the default settings, fingers moving 24 pixels further apart add 24 * 0.25 / 60 = 0.1
    // to the scale.
    float amount = (distance - _lastDistance) * zoomSensitivity / zoomTouchSmoothness;
    EnableSyncing();
    Zoom(center, amount);
    RecalculateRect();
    _lastDistance = distance;
}

void ZoomRect::HandleMouse() {
    const engine::Input& input = engine::Runtime::Get().GetInput();
    Vec2 mouse = input.MousePosition();
    if (!IsScreenPosInViewport(mouse)) return;
    EnableSyncing();
    Zoom(ScreenToWorld(mouse), input.MouseScrollDelta() * zoomSensitivity);
    // The pinch keeps the view inside the picture as it goes; the wheel steps, so it does too.
    RecalculateRect();
}

void ZoomRect::Zoom(Vec2 worldPosition, float amount) {
    if (!Content) return;
    MovePivot(Content->Transform(), worldPosition);
    Scale(amount);
}

// Changes the pivot without moving the picture: the position shifts by the pivot change times the
// scaled size. At width 1000 and scale 2, a pivot going from 0.5 to 0.75 moves x by 500. Scale
// then grows the picture about the new pivot, which keeps the touched point in place.
void ZoomRect::MovePivot(engine::RectTransform& rect, Vec2 worldPosition) {
    Vec2 pivot = GetNewPivotPos(worldPosition, rect);
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return;  // a rectangle of no size
    Vec2 size = rect.Size().Scale(rect.LocalScale());
    Vec2 position = rect.LocalPosition();
    Vec2 old = rect.Pivot();
    rect.SetPivot(pivot);
    rect.SetLocalPosition(
        {position.x + (pivot.x - old.x) * size.x, position.y + (pivot.y - old.y) * size.y});
}

// The point as a fraction of the rectangle: 300 in from the left of a width of 400 gives 0.75.
// Points outside give values below 0 or above 1.
Vec2 ZoomRect::GetNewPivotPos(Vec2 worldPosition, const engine::RectTransform& rect) {
    auto [size, offset] = GetSizes(rect, worldPosition);
    return {offset.x / size.x, offset.y / size.y};
}

std::pair<Vec2, Vec2> ZoomRect::GetSizes(const engine::RectTransform& rect,
                                         Vec2 worldPosition) const {
    auto bounds = GetBounds(rect);
    Vec2 size{bounds[2].x - bounds[0].x, bounds[1].y - bounds[0].y};
    Vec2 offset{worldPosition.x - bounds[0].x, worldPosition.y - bounds[0].y};
    return {size, offset};
}

std::array<Vec2, 4> ZoomRect::GetBounds(const engine::RectTransform& rect) {
    std::array<Vec2, 4> corners;
    rect.WorldCorners(corners.data());
    return corners;
}

void ZoomRect::Scale(float amount) {
    if (!Content) return;
    engine::RectTransform& content = Content->Transform();
    Vec2 scale = content.LocalScale() + Vec2{amount, amount};
    scale = {std::clamp(scale.x, 1.f, maxZoomSize), std::clamp(scale.y, 1.f, maxZoomSize)};
    content.SetLocalScale(scale);
    StopMovement();
    // The twin is synced before either event is raised, so listeners on both views find the new
    // scale in place. This path does not look at the sync flag.
    if (ZoomRect* twin = syncingRect.Get()) twin->Sync(content);
    RaiseZoomEvent();
    if (ZoomRect* twin = syncingRect.Get()) twin->RaiseZoomEvent();
}

// With maxZoomSize 3, a value of 0.5 gives scale 2. The value is not clamped, and ZoomChanged is
// not raised here.
void ZoomRect::SliderZoom(float value) {
    if (!Content) return;
    float scale = 1 + (maxZoomSize - 1) * value;
    Content->Transform().SetLocalScale({scale, scale});
    StopMovement();
    if (ZoomRect* twin = syncingRect.Get()) twin->Sync(Content->Transform());
}

// Maps value linearly from one range to another: 5 in 0 to 10 becomes 2 in 1 to 3. min and max
// must differ.
float ZoomRect::Scale(float value, float min, float max, float minScale, float maxScale) {
    return (value - min) / (max - min) * (maxScale - minScale) + minScale;
}

void ZoomRect::RaiseZoomEvent() {
    if (!Content) return;
    // The inverse of SliderZoom: scale 2 with maxZoomSize 3 gives 0.5. A maxZoomSize of 1 would
    // divide by zero.
    ZoomChanged.Raise((Content->Transform().LocalScale().x - 1) / (maxZoomSize - 1));
}

void ZoomRect::RecalculateRect() {
    Vec2 position = NormalizedPosition();
    SetNormalizedPosition({engine::Clamp01(position.x), engine::Clamp01(position.y)});
}

// Copies local values, so both views show the same region only if their contents are sized and
// laid out alike. StopMovement ends this view's own glide, which could otherwise carry it away
// from the leader.
void ZoomRect::Sync(const engine::RectTransform& rect) {
    StopMovement();
    if (!Content) return;
    engine::RectTransform& own = Content->Transform();
    own.SetPivot(rect.Pivot());
    own.SetLocalPosition(rect.LocalPosition());
    own.SetLocalScale(rect.LocalScale());
}

// Makes this view the leader. The twin's subscription ends first; with both active, each Sync
// could set off the other.
void ZoomRect::EnableSyncing() {
    if (!sync) return;
    if (ZoomRect* twin = syncingRect.Get()) twin->DisableSyncing();
    engine::Ref<ZoomRect> self(this);
    _syncLink.subscription = ValueChanged.Subscribe([self](Vec2) {
        ZoomRect* rect = self.Get();
        if (!rect || !rect->Content) return;
        if (ZoomRect* twin = rect->syncingRect.Get()) twin->Sync(rect->Content->Transform());
    });
}

void ZoomRect::DisableSyncing() {
    _syncLink.subscription.Unsubscribe();
}

void ZoomRect::ZoomOut() {
    if (Content) Content->Transform().SetLocalScale({1, 1});
}

bool ZoomRect::IsScreenPosInViewport(Vec2 screenPosition) const {
    const engine::Node* viewport = Viewport ? Viewport.Get() : &GetNode();
    return IsScreenInRect(viewport->Transform(), screenPosition);
}

bool ZoomRect::IsScreenInRect(const engine::RectTransform& rect, Vec2 screenPosition) {
    return engine::RectangleContainsScreenPoint(rect, screenPosition, engine::Camera::Main());
}

Vec2 ZoomRect::ScreenToWorld(Vec2 screenPosition) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
        return {world.x, world.y};
    }
    return screenPosition;
}

void ZoomRect::SetScrollActivity(bool active) {
    SetHorizontal(active);
    SetVertical(active);
}

void ZoomRect::OnDrag(engine::PointerEventData& data) {
    if (!IsScreenPosInViewport(data.position)) {
        // The content waits where it is and goes on from where the finger comes back in.
        StopMovement();
        engine::ScrollRect::OnEndDrag(data);
        engine::ScrollRect::OnBeginDrag(data);
    }
    // Comes before the base drag, so that a ValueChanged raised by it reaches the twin.
    EnableSyncing();
    engine::ScrollRect::OnDrag(data);
}

void ZoomRect::OnPointerClick(engine::PointerEventData& data) {
    if (engine::Runtime::Get().GetInput().TouchCount() > 1 || data.dragging) return;
    OnClicked.Raise(data);
}

}  // namespace hm

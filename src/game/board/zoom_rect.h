#pragma once

#include <array>
#include <utility>

#include "engine/async/event.h"
#include "engine/ui/controls/scroll_rect.h"

namespace hm {

// ZoomRect is the scroll view that holds one picture of the board: the player pans it with a
// finger, zooms it with two fingers (or the mouse wheel) about the point between them, from 1
// up to maxZoomSize, and taps it. It is coupled with its twin on the other picture, so that both
// always show the same region at the same scale, whichever the player touches: the one touched
// last leads and the other follows.
class ZoomRect : public engine::ComponentBase<ZoomRect, engine::ScrollRect>,
                 public engine::IPointerClickHandler {
public:
    // After every zoom step: 0 at scale 1, 1 at maxZoomSize.
    engine::Event<float> ZoomChanged;
    // A single tap on the view; taps on a marker go to the marker instead.
    engine::Event<const engine::PointerEventData&> OnClicked;

    // The picture's marker layer; the board places its markers there.
    engine::Ref<engine::Node> Container;
    // Taken from the scroll view when the component wakes.
    engine::Ref<engine::Node> Viewport;
    engine::Ref<engine::Node> Content;

    float zoomSensitivity = 0.25f;
    float zoomTouchSmoothness = 60;
    float maxZoomSize = 3;
    // Whether dragging this view moves the twin; pinching always does.
    bool sync = true;
    engine::Ref<ZoomRect> syncingRect;

    void SetZoomInteraction(bool isInteraction) { _isInteraction = isInteraction; }
    bool ZoomInteraction() const { return _isInteraction; }
    // The switch for every zoom view at once: the loading overlay's.
    static bool IsInteraction();
    static void SetIsInteraction(bool allowed);

    // Back to scale 1 about the current pivot; the scroll view's bounds bring it back in.
    void ZoomOut();
    bool IsScreenPosInViewport(engine::Vec2 screenPosition) const;
    static bool IsScreenInRect(const engine::RectTransform& rect, engine::Vec2 screenPosition);

    void EnableSyncing();
    void DisableSyncing();
    // Takes the pivot, position and scale of the leader's content.
    void Sync(const engine::RectTransform& rect);

    void HandleTouches();
    void HandleMouse();
    void Zoom(engine::Vec2 worldPosition, float amount);
    void MovePivot(engine::RectTransform& rect, engine::Vec2 worldPosition);
    engine::Vec2 GetNewPivotPos(engine::Vec2 worldPosition, const engine::RectTransform& rect);
    void Scale(float amount);
    void SliderZoom(float value);
    void RaiseZoomEvent();
    void RecalculateRect();
    // The rectangle's world size and the point's offset from its bottom-left corner.
    std::pair<engine::Vec2, engine::Vec2> GetSizes(const engine::RectTransform& rect,
                                                   engine::Vec2 worldPosition) const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    static std::array<engine::Vec2, 4> GetBounds(const engine::RectTransform& rect);
    static engine::Vec2 ScreenToWorld(engine::Vec2 screenPosition);
    static float Scale(float value, float min, float max, float minScale, float maxScale);

    void SetScrollActivity(bool active);
    bool IsScrollActive() const { return Horizontal() && Vertical(); }

    void OnDrag(engine::PointerEventData& data) override;
    // The wheel zooms (HandleMouse); it does not pan as in other scroll views.
    void OnScroll(engine::PointerEventData& /*data*/) override {}
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // A copy of the view starts unlinked.
    struct SyncLink {
        engine::Subscription subscription;
        SyncLink() = default;
        SyncLink(const SyncLink&) {}
        SyncLink& operator=(const SyncLink&) = delete;
    };

    float _lastDistance = 0;
    bool _isInteraction = true;
    bool _ownsPinch = false;
    SyncLink _syncLink;
};

}  // namespace hm

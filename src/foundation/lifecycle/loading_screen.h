#pragma once

// The full-screen loading overlay. Flows show it while they switch screens or load a level and
// hide it afterwards; while it is shown, the pictures cannot be pinch-zoomed (the zoom views
// read ZoomGesturesAllowed). The later of Show and Hide prevails.

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "foundation/flow/module.h"

namespace hm {

class LoadingScreenClock : public engine::ComponentBase<LoadingScreenClock>, public ITransition {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    bool IsShown() const { return GetNode().ActiveSelf() && _showing; }
    // A fade in or out is running: the overlay's fixed 0.2 s, which its callers wait for.
    bool IsFading() const { return _tweener.IsPlaying(); }

    // False while the overlay is shown: no picture zooms under it.
    static bool ZoomGesturesAllowed();
    static void SetZoomGesturesAllowed(bool allowed);

private:
    engine::Tween _tweener;
    bool _showing = false;
    std::uint64_t _generation = 0;
};

// Creates the one overlay of the run from the template "UI/LoadindScreen".
class TransitionManager : public engine::ComponentBase<TransitionManager> {
public:
    static LoadingScreenClock* ClockScreen();
    // The overlay shown or hidden; done at once in a run that has none.
    static engine::Task<> ShowOverlay();
    static engine::Task<> HideOverlay();

protected:
    void Start() override;
};

// Completes at once; nothing in the game makes one.
class Transition : public ITransition {
public:
    engine::Task<> Show() override { co_return; }
    engine::Task<> Hide() override { co_return; }
};

}  // namespace hm

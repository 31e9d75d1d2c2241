/*
 * Fades the loading overlay in and out and blocks picture zooming while it is up.
 * TransitionManager makes the overlay at its start and stores it in the runtime's state, through
 * which the static calls reach it. A generation counter settles Show and Hide calls that overlap.
 */
#include "foundation/lifecycle/loading_screen.h"

#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "foundation/lifecycle/templates.h"

namespace hm {

using namespace std::chrono_literals;

namespace {
struct OverlayState {
    engine::Ref<LoadingScreenClock> clock;
    bool zoomAllowed = true;
};
OverlayState& Overlay() {
    return engine::Runtime::Get().State<OverlayState>();
}
}  // namespace

// Looks the state up without creating it; with no overlay state yet, zooming is allowed.
bool LoadingScreenClock::ZoomGesturesAllowed() {
    auto* state = engine::Runtime::Get().FindState<OverlayState>();
    return !state || state->zoomAllowed;
}

void LoadingScreenClock::SetZoomGesturesAllowed(bool allowed) {
    Overlay().zoomAllowed = allowed;
}

engine::Task<> LoadingScreenClock::Show() {
    // Makes any Hide still waiting on its fade out of date, so it will not switch the node off.
    ++_generation;
    _showing = true;
    GetNode().SetActive(true);
    SetZoomGesturesAllowed(false);
    _tweener.Kill();
    if (!_canvasGroup) co_return;
    _tweener = engine::Tweens::Fade(*_canvasGroup, 1, 0.2s);
    // A Hide that starts meanwhile stops this fade, and this wait ends at once.
    co_await _tweener;
}

engine::Task<> LoadingScreenClock::Hide() {
    std::uint64_t generation = ++_generation;
    // IsShown() is false from here on, though the node stays active until the fade ends.
    _showing = false;
    _tweener.Kill();
    if (_canvasGroup) {
        _tweener = engine::Tweens::Fade(*_canvasGroup, 0, 0.2s);
        co_await _tweener;
    }
    // A Show that began during the fade prevails: it keeps the overlay up.
    if (generation != _generation) co_return;
    // If Hide took generation 5 and a Show then made it 6, the check above returns, leaving the
    // node active and zooming blocked.
    SetZoomGesturesAllowed(true);
    GetNode().SetActive(false);
}

LoadingScreenClock* TransitionManager::ClockScreen() {
    auto* state = engine::Runtime::Get().FindState<OverlayState>();
    return state ? state->clock.Get() : nullptr;
}

engine::Task<> TransitionManager::ShowOverlay() {
    if (LoadingScreenClock* clock = ClockScreen()) co_await clock->Show();
}

engine::Task<> TransitionManager::HideOverlay() {
    if (LoadingScreenClock* clock = ClockScreen()) co_await clock->Hide();
}

void TransitionManager::Start() {
    engine::Node* copy = Templates::Create("UI/LoadindScreen", GetNode());
    if (!copy) return;
    auto* clock = copy->GetComponent<LoadingScreenClock>();
    if (!clock) return;
    Overlay().clock = clock;
    // The new copy is faded out at once, so it stays up only if a Show follows.
    Tasks().Start(clock->Hide(), "overlay hide");
    engine::Runtime::Get().Scenes().DontDestroyOnLoad(*copy);
}

}  // namespace hm

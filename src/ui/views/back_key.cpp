/*
 * Two update hooks watch the back key, one for the press and one for the release, and each starts
 * a task, because closing a popup takes time that the update must not wait for. The press reports
 * through AppRoot, the release through BackManager's own event. Separately, AppObserver stores a
 * start time and checks it whenever the application regains focus. The hooks and the start time
 * live in the application's state.
 */
#include "ui/views/back_key.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "ui/views/popup_manager.h"
#include "ui/views/ui_manager.h"

namespace hm {

using namespace std::chrono_literals;

namespace {
struct BackState {
    engine::Event<> backPressed;
    engine::Subscriptions hooks;
};
BackState& Back() {
    return engine::Runtime::Get().State<BackState>();
}

engine::Input& Keys() {
    return engine::Runtime::Get().GetInput();
}

engine::Task<> OnPress() {
    if (PopupManager::BackKeyBlocked()) co_return;
    // Taken before CloseLast, so that the wait below is for the popup this press closes, whatever
    // is on top afterwards.
    std::shared_ptr<ViewManager::IContext<>> top = PopupManager::TopPopup();
    if (!top) {
        AppRoot::RaiseBackPressed(false);
        co_return;
    }
    PopupManager::CloseLast();
    // The event waits for the close to complete, so its listeners do not run while the popup is
    // still closing.
    co_await top->WaitForCloseComplete();
    AppRoot::RaiseBackPressed(true);
}

engine::Task<> OnRelease() {
    // Raised before any check, so listeners hear of each release, even one that the back key's
    // blockers then stop.
    Back().backPressed.Raise();
    // Only while a popup is still opening or closing, outside a scene switch, and never past
    // what blocks the back key (an unopened chest must stay).
    if (!PopupManager::Instance() || PopupManager::IsProcessing() || UIManager::IsTransition() ||
        PopupManager::BackKeyBlocked())
        co_return;
    if (std::shared_ptr<ViewManager::IContext<>> top = PopupManager::TopPopup()) {
        PopupManager::CloseLast();
        co_await top->WaitForCloseComplete();
    } else if (ViewScene* scene = UIManager::OpenedScene()) {
        scene->BackPressed();
    }
}

struct ObserverState {
    std::chrono::system_clock::time_point appStartTime;
    engine::Subscription focus;
};
ObserverState& Observer() {
    return engine::Runtime::Get().State<ObserverState>();
}
}  // namespace

void BackManager::Init() {
    BackState& state = Back();
    // Drops the hooks of an earlier call, so that a second Init does not handle each key twice.
    state.hooks.Clear();
    // A failing step ends that frame's step only.
    state.hooks += AppRoot::MonoUpdate().Subscribe([] {
        if (Keys().GetKeyDown(engine::Key::Back))
            engine::Runtime::Get().Tasks().Start(OnPress(), "back key press");
    });
    state.hooks += MainThreadHelper::ApplicationUpdate().Subscribe([] {
        if (Keys().GetKeyUp(engine::Key::Back))
            engine::Runtime::Get().Tasks().Start(OnRelease(), "back key release");
    });
}

engine::Event<>& BackManager::BackPressed() {
    return Back().backPressed;
}

void AppObserver::Start() {
    ObserverState& state = Observer();
    state.appStartTime = engine::Runtime::Get().LocalNow();
    state.focus = MainThreadHelper::ApplicationFocusChanged().Subscribe([](bool hasFocus) {
        if (!hasFocus) return;
        // Counted from the start, not from the loss of focus: a game started 25 hours ago reopens
        // "Loading" even after one minute in the background.
        auto away = engine::Runtime::Get().LocalNow() - Observer().appStartTime;
        // The start time is never renewed: after the first day every return reopens "Loading".
        if (away >= std::chrono::hours(24)) UIManager::OpenScene("Loading");
    });
}

void AppObserver::Init() {
    // Moves only the moment that the 24 hours are counted from; the focus handler is attached by
    // Start alone.
    Observer().appStartTime = engine::Runtime::Get().LocalNow();
}

}  // namespace hm

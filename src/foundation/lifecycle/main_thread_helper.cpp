/*
 * Brings work from any thread to the main one and passes on the application's events, through two
 * helpers with separate queues and events. MainThreadHelper finds or creates its one instance on
 * demand; its Run hops to the main thread before queueing, and Update empties the queue and then
 * raises the update event. ThreadHelper's Run queues directly from the calling thread under the
 * instance's own lock. Init must be called on the main thread, since it records the calling thread
 * as that one. Once the registered MainThreadHelper is destroyed, Instance() gives null and new
 * actions are dropped.
 */
#include "foundation/lifecycle/main_thread_helper.h"

#include <thread>

#include "engine/log/log.h"
#include "foundation/util/spot_service.h"

namespace hm {

namespace {
struct MainThreadState {
    engine::Ref<MainThreadHelper> instance;
    bool isApplicationClosing = false;
    std::thread::id mainThreadId;
    bool mainThreadKnown = false;
    std::mutex Mutex;
    std::optional<engine::CancellationSource> disposeTokenSource;
    engine::Event<bool> focusChanged, pauseChanged;
    engine::Event<> quit, update, onGui;
    engine::TaskScope routines;

    // Created on demand, so a cancel works even when no token has been asked for yet.
    engine::CancellationSource& DisposeSource() {
        if (!disposeTokenSource) disposeTokenSource.emplace();
        return *disposeTokenSource;
    }
};
MainThreadState& Main() {
    return engine::Runtime::Get().State<MainThreadState>();
}

struct ThreadHelperState {
    engine::Event<> update, onGui, quit;
    engine::Event<bool> focusChanged, pauseChanged;
};
ThreadHelperState& Helper() {
    return engine::Runtime::Get().State<ThreadHelperState>();
}

// An empty action is skipped, as calling it would throw. Only errors derived from std::exception
// are caught here.
void RunLogged(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        // The action is dropped; the queue goes on.
        engine::Log::Error("A main-thread action failed: {}", error.what());
    }
}
}  // namespace

// ---- MainThreadHelper ----

MainThreadHelper* MainThreadHelper::Instance() {
    MainThreadState& state = Main();
    // Keeps a late call during shutdown from creating a new helper, so callers must be ready for
    // null.
    if (state.isApplicationClosing) return nullptr;
    if (state.instance) return state.instance.Get();
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    auto found = scenes.FindObjectsOfType<MainThreadHelper>(true);
    // A single helper already in a scene is adopted and kept across scene loads.
    if (found.size() == 1) {
        found.front()->GetNode().SetName("MainThreadHelper");
        scenes.DontDestroyOnLoad(found.front()->GetNode());
        state.instance = found.front();
        return found.front();
    }
    // With several, none is kept: all are destroyed and a new one is created below.
    if (found.size() > 1) {
        engine::Log::Error(
            "You have more than one MainThreadHelper in the scene. Sry, i'll kill them...'");
        for (MainThreadHelper* each : found) each->GetNode().Destroy();
    }
    engine::Node& node = scenes.PersistentScene().CreateRoot("MainThreadHelper");
    auto& helper = node.AddComponent<MainThreadHelper>();
    state.instance = &helper;
    return &helper;
}

// Until this has run, IsMainThread() answers false on every thread and the data path is empty.
void MainThreadHelper::Init() {
    MainThreadHelper* helper = Instance();
    if (helper) helper->_persistentDataPath = engine::Runtime::Get().DataFolder().string();
    MainThreadState& state = Main();
    state.mainThreadId = std::this_thread::get_id();
    state.mainThreadKnown = true;
}

void MainThreadHelper::Run(std::function<void()> action) {
    // From any thread: hop through the scheduler's locked queue to reach this one.
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    if (runtime->GetScheduler().IsMainThread()) {
        MainThreadState& state = Main();
        // Tested here, after the hop, so an action posted from a worker is also dropped if the
        // application began closing meanwhile. Run does not create a helper; one must already be
        // registered.
        if (state.isApplicationClosing || !state.instance) return;
        std::lock_guard guard(state.Mutex);
        // Even on the main thread the action is not called at once; it waits for the queue to be
        // run.
        state.instance->_mainThreadActions.push_back(std::move(action));
        return;
    }
    runtime->GetScheduler().Post(
        [action = std::move(action)]() mutable { Run(std::move(action)); });
}

// With no helper, the routine is not started and the caller gets an empty handle.
engine::TaskHandle MainThreadHelper::RunRoutine(engine::Task<> routine) {
    MainThreadHelper* helper = Instance();
    return helper ? helper->Tasks().Start(std::move(routine), "routine") : engine::TaskHandle{};
}

engine::CancellationToken MainThreadHelper::DisposeToken() {
    return Main().DisposeSource().Token();
}

bool MainThreadHelper::IsMainThread() {
    MainThreadState& state = Main();
    return state.mainThreadKnown && std::this_thread::get_id() == state.mainThreadId;
}

std::string MainThreadHelper::GetPersistentDataPath() {
    MainThreadHelper* helper = Instance();
    return helper ? helper->_persistentDataPath : std::string();
}

// Cancels the tokens given out so far and puts a new source in place, so work started after the
// reset gets a live token. Quitting and destruction leave the cancelled source where it is.
void MainThreadHelper::ResetApp() {
    MainThreadState& state = Main();
    state.DisposeSource().Cancel();
    state.disposeTokenSource.emplace();
}

engine::Event<bool>& MainThreadHelper::ApplicationFocusChanged() {
    return Main().focusChanged;
}
engine::Event<bool>& MainThreadHelper::ApplicationPauseStatusChanged() {
    return Main().pauseChanged;
}
engine::Event<>& MainThreadHelper::ApplicationQuit() {
    return Main().quit;
}
engine::Event<>& MainThreadHelper::ApplicationUpdate() {
    return Main().update;
}
engine::Event<>& MainThreadHelper::ApplicationOnGui() {
    return Main().onGui;
}

void MainThreadHelper::OnEnable() {
    MainThreadState& state = Main();
    if (state.instance && state.instance.Get() != this) {
        GetNode().Destroy();
    }
    // The focus value is the second parameter. The pointer form of any_cast gives null for another
    // type, so a message without a bool there is ignored rather than throwing.
    _spotListener = MakeSpotAction([this](const SpotParameters& parameters) {
        if (parameters.size() > 1)
            if (const bool* focus = std::any_cast<bool>(&parameters[1])) OnApplicationFocus(*focus);
    });
    SpotService::AddListener(std::string(SpotNames::Application::ApplicationFocusChanged),
                             _spotListener, 0);
}

void MainThreadHelper::OnDisable() {
    if (_spotListener)
        SpotService::RemoveListener(std::string(SpotNames::Application::ApplicationFocusChanged),
                                    _spotListener);
}

// Because the loop looks at the queue again after each action, an action that queues itself every
// time would keep this pass from ending; such work should wait a frame instead.
void MainThreadHelper::RunQueued() {
    if (_mainThreadActions.empty()) return;
    MainThreadState& state = Main();
    std::unique_lock guard(state.Mutex);
    // Actions queued while the queue runs run in this same pass, in arrival order.
    while (!_mainThreadActions.empty()) {
        std::function<void()> action = std::move(_mainThreadActions.front());
        // Taken out before it runs, so an action that throws is not run again.
        _mainThreadActions.erase(_mainThreadActions.begin());
        // The lock is released around the action because the mutex is not recursive: an action
        // that calls Run() locks it again on this same thread.
        guard.unlock();
        RunLogged(action);
        guard.lock();
    }
}

void MainThreadHelper::Update() {
    RunQueued();
    Main().update.Raise();
}

void MainThreadHelper::OnApplicationFocus(bool hasFocus) {
    // Only the registered instance passes the event on, so a second copy in a scene does not raise
    // it twice.
    if (Main().instance.Get() == this) Main().focusChanged.Raise(hasFocus);
}

void MainThreadHelper::OnApplicationPause(bool paused) {
    if (Main().instance.Get() == this) Main().pauseChanged.Raise(paused);
}

// Only cancels the token; the quit event is raised later, by OnDestroy.
void MainThreadHelper::OnApplicationQuit() {
    Main().DisposeSource().Cancel();
}

void MainThreadHelper::OnDestroy() {
    MainThreadState& state = Main();
    // A surplus copy goes quietly while another helper is registered. Otherwise this is taken as
    // the end of the application, and the closing flag is set first, so quit listeners that ask
    // for Instance() get null.
    if (state.instance.Get() != this && state.instance) return;
    state.isApplicationClosing = true;
    state.quit.Raise();
    state.DisposeSource().Cancel();
}

// ---- ThreadHelper ----

void ThreadHelper::Run(std::function<void()> action) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    // Looks for an existing instance without creating one; if there is none, the action is logged
    // as undeliverable and dropped.
    auto* slot = runtime->FindState<detail::SingletonSlot<ThreadHelper>>();
    ThreadHelper* instance = slot ? slot->instance.Get() : nullptr;
    if (!instance) {
        engine::Log::Info("ThreadHelper: Instance == null");
        return;
    }
    std::lock_guard guard(instance->_lock);
    instance->_mainThreadActions.push_back(std::move(action));
}

engine::TaskHandle ThreadHelper::RunRoutine(engine::Task<> routine) {
    return Instance()->Tasks().Start(std::move(routine), "routine");
}

engine::Event<>& ThreadHelper::ApplicationUpdate() {
    return Helper().update;
}
engine::Event<>& ThreadHelper::ApplicationOnGui() {
    return Helper().onGui;
}
engine::Event<bool>& ThreadHelper::ApplicationFocusChanged() {
    return Helper().focusChanged;
}
engine::Event<bool>& ThreadHelper::ApplicationPauseStatusChanged() {
    return Helper().pauseChanged;
}
engine::Event<>& ThreadHelper::ApplicationQuit() {
    return Helper().quit;
}

void ThreadHelper::Update() {
    // Drained every frame like the main helper's queue; a failing action is logged and dropped.
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard guard(_lock);
        // The swap empties the queue in one short lock, so actions can call Run() while they run.
        // What they add waits for the next Update, unlike in the main helper's queue.
        actions.swap(_mainThreadActions);
    }
    for (auto& action : actions) RunLogged(action);
    // Raised after the queue, so update listeners see the effects of this frame's actions.
    Helper().update.Raise();
}

void ThreadHelper::OnApplicationFocus(bool hasFocus) {
    // These are ThreadHelper's own events; subscribers of MainThreadHelper's are not reached from
    // here.
    if (detail::InstanceOf<ThreadHelper>().Get() == this) Helper().focusChanged.Raise(hasFocus);
}

void ThreadHelper::OnApplicationPause(bool paused) {
    if (detail::InstanceOf<ThreadHelper>().Get() == this) Helper().pauseChanged.Raise(paused);
}

void ThreadHelper::OnDestroy() {
    Helper().quit.Raise();
}

}  // namespace hm

/*
 * Creates the persistent root object and turns the engine's callbacks on it into events that the
 * rest of the game subscribes to. The events, the token source and the clock live in the runtime's
 * state rather than in the component, so a listener can subscribe before Init has made the root.
 * Awake registers the instance and starts Begin, which raises AppStart, starts the elapsed-time
 * loop and then fetches the game data repository. OnDestroy cancels the token that ends the loop.
 */
#include "foundation/lifecycle/app_root.h"

#include "engine/log/log.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm {

namespace {
struct RootState {
    engine::Ref<AppRoot> instance;
    engine::Event<> onDispose, appStart, backPressed, monoUpdate, quit;
    engine::Event<float> threadedUpdate;
    engine::Event<bool> focusChanged, pauseChanged;
    std::optional<engine::CancellationSource> disposableTokenSource;
    float timeUntilStart = 0;
    std::optional<double> timerStart;  // the stopwatch: unscaled time when it started
    GameDataRepository* gameDataRepository = nullptr;
    bool backClosedPopup = false;

    // Made on first use, so a token can be asked for before the root exists. Nothing here replaces
    // a cancelled source: after OnDestroy, new tokens come out already cancelled.
    engine::CancellationSource& Disposable() {
        if (!disposableTokenSource) disposableTokenSource.emplace();
        return *disposableTokenSource;
    }
};
RootState& Root() {
    return engine::Runtime::Get().State<RootState>();
}
}  // namespace

void AppRoot::Init() {
    engine::Runtime& runtime = engine::Runtime::Get();
    engine::Node& node = runtime.Scenes().PersistentScene().CreateRoot("Root");
    node.AddComponent<AppRoot>();
}

AppRoot* AppRoot::Instance() {
    return Root().instance.Get();
}

engine::Event<>& AppRoot::OnDispose() {
    return Root().onDispose;
}
engine::Event<>& AppRoot::AppStart() {
    return Root().appStart;
}
engine::Event<>& AppRoot::BackPressed() {
    return Root().backPressed;
}
engine::Event<>& AppRoot::MonoUpdate() {
    return Root().monoUpdate;
}
engine::Event<>& AppRoot::ApplicationQuit() {
    return Root().quit;
}
engine::Event<float>& AppRoot::ThreadedUpdate() {
    return Root().threadedUpdate;
}
engine::Event<bool>& AppRoot::FocusChanged() {
    return Root().focusChanged;
}
engine::Event<bool>& AppRoot::PauseChanged() {
    return Root().pauseChanged;
}
engine::CancellationToken AppRoot::DisposableToken() {
    return Root().Disposable().Token();
}
float AppRoot::TimeUntilStart() {
    return Root().timeUntilStart;
}

// The flag holds only while the event is being raised. A listener must read BackClosedPopup()
// directly in its handler; after a wait it would read false.
void AppRoot::RaiseBackPressed(bool closedPopup) {
    RootState& state = Root();
    state.backClosedPopup = closedPopup;
    state.backPressed.Raise();
    state.backClosedPopup = false;
}

bool AppRoot::BackClosedPopup() {
    return Root().backClosedPopup;
}

void AppRoot::Awake() {
    Root().instance = this;
    engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetNode());
    Tasks().Start(Begin(), "AppRoot start");
}

// AppStart comes before both the loop and the repository, so its listeners cannot count on either;
// the repository pointer stays null until the last wait ends.
engine::Task<> AppRoot::Begin() {
    RootState& state = Root();
    state.appStart.Raise();
    // The stopwatch is started on a worker, as the platform's one had to be.
    co_await engine::RunOnWorker([] {});
    Tasks().Start(ElapsedLoop(), "elapsed-time loop");
    state.gameDataRepository = co_await Storage::GetRepository<GameDataRepository>();
}

engine::Task<> AppRoot::ElapsedLoop() {
    RootState& state = Root();
    engine::Scheduler& scheduler = engine::Runtime::Get().GetScheduler();
    state.timeUntilStart = 0;
    state.timerStart = scheduler.UnscaledTime();
    engine::CancellationToken token = DisposableToken();
    while (!token.IsCancellationRequested()) {
        // Whole milliseconds, as the stopwatch reads them.
        double elapsedMs = std::floor((scheduler.UnscaledTime() - *state.timerStart) * 1000);
        // Each reading is taken from the fixed start, so the fractions cut off do not add up:
        // readings of 16.9 ms and 33.4 ms become 16 and 33, and the steps are 0.016 s and 0.017 s.
        float now = static_cast<float>(elapsedMs / 1000);
        float delta = now - state.timeUntilStart;
        state.timeUntilStart = now;
        state.threadedUpdate.Raise(delta);
        co_await engine::NextFrame(token);
    }
}

void AppRoot::Update() {
    Root().monoUpdate.Raise();
}

void AppRoot::OnApplicationFocus(bool hasFocus) {
    Root().focusChanged.Raise(hasFocus);
}
void AppRoot::OnApplicationPause(bool paused) {
    Root().pauseChanged.Raise(paused);
}
void AppRoot::OnApplicationQuit() {
    Root().quit.Raise();
}

// The loop tests the token before it reads timerStart, so it does not touch the cleared value.
// OnDispose comes last, and its listeners find the token already cancelled.
void AppRoot::OnDestroy() {
    RootState& state = Root();
    state.timerStart.reset();
    state.Disposable().Cancel();
    state.onDispose.Raise();
}

}  // namespace hm

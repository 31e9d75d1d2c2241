/*
 * Keeps one active flag fed by the main-thread helper's focus and pause events, counts a timer
 * down on AppRoot's elapsed-time event, and runs actions after a delay. The flag and its change
 * event live in the runtime's state and follow the application only once Init has subscribed. The
 * timer advances only while AppRoot raises ThreadedUpdate.
 */
#include "foundation/lifecycle/app_activity.h"

#include <thread>

#include "engine/async/task_utils.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"

namespace hm {

namespace {
struct ActivityState {
    bool active = true;
    engine::Event<bool> changed;
    engine::Subscriptions subscriptions;
};
ActivityState& Activity() {
    return engine::Runtime::Get().State<ActivityState>();
}

// The flag is stored before the event is raised, so a listener that calls Active() reads the new
// value.
void Store(bool active) {
    ActivityState& state = Activity();
    if (active == state.active) return;
    state.active = active;
    state.changed.Raise(active);
}
}  // namespace

void ApplicationActivity::Init() {
    ActivityState& state = Activity();
    state.subscriptions += MainThreadHelper::ApplicationFocusChanged().Subscribe(Store);
    state.subscriptions += MainThreadHelper::ApplicationPauseStatusChanged().Subscribe(
        [](bool paused) { Store(!paused); });
}

bool ApplicationActivity::Active() {
    return Activity().active;
}
engine::Event<bool>& ApplicationActivity::ApplicationActiveChange() {
    return Activity().changed;
}

// A duration of 1 s with steps of 0.4 s leaves 0.6, 0.2 and then -0.2, so the third tick is the
// last. Tick reports the full step, not trimmed to the time left, and comes before Stop.
void ThreadedTimer::Start() {
    _tick = AppRoot::ThreadedUpdate().Subscribe([this](float elapsed) {
        std::chrono::duration<double> step(elapsed);
        _duration -= step;
        Tick.Raise(step);
        if (_duration.count() <= 0) Abort();
    });
}

// Stop is raised for an early abort and for a timer that ran out alike, so its listeners cannot
// tell the two apart.
void ThreadedTimer::Abort() {
    Stop.Raise();
    _tick.Unsubscribe();
}

engine::TaskHandle DelayCall::RunAsync(std::chrono::duration<double> delay,
                                       std::function<void()> action) {
    // The lambda takes its values as parameters because a coroutine keeps those in its own frame,
    // while captures would be gone with the temporary lambda.
    return engine::Runtime::Get().Tasks().Start(
        [](std::chrono::duration<double> delay, std::function<void()> action) -> engine::Task<> {
            co_await engine::RunOnWorker([delay] { std::this_thread::sleep_for(delay); });
            action();
        }(delay, std::move(action)),
        "delayed call");
}

engine::TaskHandle DelayCall::Run(float seconds, std::function<void()> action) {
    return MainThreadHelper::RunRoutine(
        [](float seconds, std::function<void()> action) -> engine::Task<> {
            co_await engine::Delay(engine::Seconds(seconds));
            action();
        }(seconds, std::move(action)));
}

engine::TaskHandle DelayCall::SkipFrames(int frames, std::function<void()> action) {
    return MainThreadHelper::RunRoutine(
        [](int frames, std::function<void()> action) -> engine::Task<> {
            co_await engine::WaitFrames(frames);
            action();
        }(frames, std::move(action)));
}

}  // namespace hm

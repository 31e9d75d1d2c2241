/*
 * Merges the helper's focus and pause events into one flag in the runtime's state, where the
 * latest report decides. Init must run first; until then the flag stays true.
 */
#include "foundation/lifecycle/application_activity.h"

#include "engine/runtime/runtime.h"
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

// Focus lost and then paused calls this twice with false: the first call raises the change, the
// second finds the flag equal and returns.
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

}  // namespace hm

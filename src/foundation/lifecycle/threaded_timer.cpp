/*
 * Counts a duration down by the time each threaded update reports, and ends its own subscription
 * when none is left.
 */
#include "foundation/lifecycle/threaded_timer.h"

#include "foundation/lifecycle/app_root.h"

namespace hm {

void ThreadedTimer::Start() {
    _tick = AppRoot::ThreadedUpdate().Subscribe([this](float elapsed) {
        std::chrono::duration<double> step(elapsed);
        _duration -= step;
        Tick.Raise(step);
        // With 1 second left, steps of 0.75 leave 0.25 and then -0.5, so the last Tick still
        // carries the whole step.
        if (_duration.count() <= 0) Abort();
    });
}

void ThreadedTimer::Abort() {
    Stop.Raise();
    _tick.Unsubscribe();
}

}  // namespace hm

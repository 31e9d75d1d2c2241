#pragma once

// TweenSystem moves every running tween of one application, once a frame after the components'
// updates, by the scheduler's scaled or unscaled delta. Tweens may be started, killed or
// awaited from anywhere on the main thread, from inside tween callbacks too.
//
// The application installs it when it starts; the first tween asks for it.

#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TweenSystem : public RuntimeSystem {
public:
    explicit TweenSystem(Scheduler& scheduler) : _scheduler(scheduler) {}
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Adds the system to the runtime unless it has one; answers it. Not from inside a frame's
    // system steps, which walk the list of systems.
    static TweenSystem& Install(Runtime& runtime);
    // The system of the running application; a missing one is a fault of the start-up.
    static TweenSystem& Get();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills every tween bound to the target, and answers how many there were.
    int Kill(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    // Tweens that are running or waiting for their first frame, sequences' children not counted.
    std::size_t ActiveCount() const;

    // One step of every tween; the frame loop's PostUpdate calls it with the scheduler's deltas.
    void Tick(double scaledDelta, double unscaledDelta);
    void PostUpdate() override { Tick(_scheduler.DeltaTime(), _scheduler.UnscaledDeltaTime()); }

private:
    std::vector<std::shared_ptr<detail::TweenCore>> Bound(const Object& target) const;

    Scheduler& _scheduler;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    // Started while a tick runs; they join at its end, shown at their start in the same frame.
    std::vector<std::shared_ptr<detail::TweenCore>> _added;
    bool _ticking = false;
};

}  // namespace engine

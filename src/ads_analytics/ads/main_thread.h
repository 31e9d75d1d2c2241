#pragma once

// The ad services call back on any thread; everything the ads keep is touched on the main
// thread only. These are the two ways over: an awaitable hop for a task, and a post for a
// callback.

#include <functional>
#include <memory>

#include "engine/async/scheduler.h"

namespace hm {

// Resumes the awaiting task on the main thread; at once when it is already there.
class ResumeOnMainThread {
    struct State {
        bool abandoned = false;  // main thread only
        engine::Scheduler::Waiter waiter;
    };

public:
    explicit ResumeOnMainThread(engine::Scheduler* scheduler)
        : _scheduler(scheduler), _state(std::make_shared<State>()) {}
    ResumeOnMainThread(ResumeOnMainThread&&) = delete;
    // A frame is destroyed on the main thread only, so the flag needs no lock.
    ~ResumeOnMainThread() { _state->abandoned = true; }

    bool await_ready() const { return !_scheduler || _scheduler->IsMainThread(); }
    template <engine::detail::RootedPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        _state->waiter = {handle.promise().root, handle};
        _scheduler->Post([state = _state] {
            if (!state->abandoned) engine::detail::Resume(state->waiter.root, state->waiter.handle);
        });
    }
    void await_resume() {}

private:
    engine::Scheduler* _scheduler;
    std::shared_ptr<State> _state;
};

// Runs the action on the main thread at the start of the next frame, also when called there,
// so that callbacks keep the order they came in. The action owns what it uses.
inline void RunOnMainThread(engine::Scheduler* scheduler, std::function<void()> action) {
    if (scheduler) scheduler->Post(std::move(action));
}

}  // namespace hm

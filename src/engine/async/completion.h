#pragma once

// Completion<T> is a result that somebody else supplies later: an ad callback, a popup's answer,
// a download. Any number of tasks may await it; they resume, in the order they began to wait,
// as soon as it completes. Copies share one state. Main thread only (hop with Scheduler::Post).

#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/task.h"

namespace engine {

struct Unit {};

template <typename T = Unit>
class Completion {
    struct WaiterEntry {
        detail::TaskRoot* root;
        std::coroutine_handle<> handle;
        bool* registered;
    };
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr failure;
        std::list<WaiterEntry> waiters;
    };

public:
    Completion() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->done; }
    bool IsCanceled() const { return _state->done && IsCanceledFailure(); }
    bool IsSucceeded() const { return _state->done && _state->value.has_value(); }

    bool TrySetResult(T value = T{}) {
        if (_state->done) return false;
        _state->value.emplace(std::move(value));
        return Finish();
    }
    bool TrySetException(std::exception_ptr failure) {
        if (_state->done) return false;
        _state->failure = std::move(failure);
        return Finish();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(Canceled())); }

    // The value, or the failure raised. Only after IsDone().
    const T& Result() const {
        if (_state->failure) std::rethrow_exception(_state->failure);
        return *_state->value;
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Awaiter(Awaiter&&) = delete;
        ~Awaiter() {
            if (_registered) _state->waiters.erase(_entry);
        }
        bool await_ready() const { return _state->done; }
        template <detail::RootedPromise P>
        void await_suspend(std::coroutine_handle<P> handle) {
            _entry = _state->waiters.insert(_state->waiters.end(),
                                            {handle.promise().root, handle, &_registered});
            _registered = true;
        }
        T await_resume() {
            if (_state->failure) std::rethrow_exception(_state->failure);
            return *_state->value;
        }

    private:
        std::shared_ptr<State> _state;
        typename std::list<WaiterEntry>::iterator _entry;
        bool _registered = false;
    };

    Awaiter Wait() const { return Awaiter(_state); }
    Awaiter operator co_await() const { return Wait(); }

private:
    bool IsCanceledFailure() const { return engine::IsCanceled(_state->failure); }

    bool Finish() {
        _state->done = true;
        auto state = _state;
        // A resumed task may start or drop other waits: take them one at a time.
        while (!state->waiters.empty()) {
            WaiterEntry entry = state->waiters.front();
            state->waiters.pop_front();
            *entry.registered = false;
            detail::Resume(entry.root, entry.handle);
        }
        return true;
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine

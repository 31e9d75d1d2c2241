#pragma once

// Small awaitable helpers on top of the task types.

#include <functional>

#include "engine/async/scheduler.h"

namespace engine {

// Wraps an awaitable into a Task, so it can be stored, passed or raced.
template <typename Awaitable>
auto AsTask(Awaitable awaitable) -> Task<decltype(awaitable.await_resume())> {
    co_return co_await awaitable;
}

inline Task<> WaitFor(Seconds duration, CancellationToken token = {},
                      TimeKind kind = TimeKind::Scaled) {
    co_await Delay(duration, std::move(token), kind);
}

inline Task<> WaitFrames(int frames, CancellationToken token = {}) {
    for (int i = 0; i < frames; ++i) co_await NextFrame(token);
}

// Returns when the predicate holds, checking once a frame; ends quietly when the token is
// cancelled.
inline Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    while (!predicate()) {
        if (token.IsCancellationRequested()) co_return;
        try {
            co_await NextFrame(token);
        } catch (const Canceled&) {
            co_return;
        }
    }
}

// Awaits the task; a cancellation ends the wait normally, any other failure travels on.
template <typename T>
Task<> SkipCanceled(Task<T> task) {
    try {
        co_await std::move(task);
    } catch (const Canceled&) {
    }
}

}  // namespace engine

#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/async/task_utils.h"

namespace hm {

// Moves the awaiting task to the main thread; it resumes at the start of the next frame when
// it was elsewhere, at once when it is there already. A task stopped while the hop is on its
// way is not resumed: its frame, and this awaiter with it, are gone by then.
class SwitchToMainThread {
public:
    SwitchToMainThread() : _state(std::make_shared<State>()) {}
    SwitchToMainThread(SwitchToMainThread&&) = delete;
    // A frame is destroyed on the main thread only, where the hop lands, so the flag needs no lock.
    ~SwitchToMainThread() { _state->abandoned = true; }

    bool await_ready() const;
    template <engine::detail::RootedPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        _state->waiter = {handle.promise().root, handle};
        Post(_state);
    }
    void await_resume() const {}

private:
    struct State {
        bool abandoned = false;
        engine::Scheduler::Waiter waiter;
    };
    static void Post(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

// Fire-and-forget with logged failures, and the small waiting operations that go with it. Work
// started here without an owner runs on the application's scope, which ends with the running
// application.
class TasksUtils {
public:
    // Starts the task without making the caller wait. A failure is logged as an error; a
    // cancellation ends it quietly.
    template <typename T>
    static void Forget(engine::Task<T> task) {
        ApplicationScope().Start(Logged(std::move(task)));
    }
    // The same on an owner's scope, so that the work ends with the owner.
    template <typename T>
    static void Forget(engine::Task<T> task, engine::TaskScope& owner) {
        owner.Start(Logged(std::move(task)));
    }

    // Starts the task and logs it if it fails: nobody observes it otherwise.
    template <typename T>
    static void AvoidUnobserved(engine::Task<T> task) {
        Forget(std::move(task));
    }

    // Awaits the task; its cancellation ends the wait normally, any other failure travels on.
    template <typename T>
    static engine::Task<> SkipCancelException(engine::Task<T> task) {
        return engine::SkipCanceled(std::move(task));
    }

    // Watches a pending completion and cancels it when it has not ended after `delay` of real
    // time. Returns at once; the watch never fails.
    template <typename T>
    static void CancelAfter(std::optional<engine::Completion<T>> source, engine::Seconds delay) {
        if (!source) return;
        ApplicationScope().Start(WatchForCancel(std::move(*source), delay));
    }

    // Waits for the task or the token, whichever ends first. When the token wins, the task goes
    // on by itself (its failure logged) and the wait answers `cancelValue`.
    template <typename T>
    static engine::Task<T> WithFastCancellationSafe(engine::Task<T> task,
                                                    engine::CancellationToken token, T cancelValue);
    static engine::Task<> WithFastCancellationSafe(engine::Task<> task,
                                                   engine::CancellationToken token);

    // Hands `action` a callback that completes the wait (from any thread; a second call does
    // nothing) and waits for it or for the token.
    static engine::Task<> FromCallback(std::function<void(std::function<void()>)> action,
                                       engine::CancellationToken token = {});
    template <typename T>
    static engine::Task<std::optional<T>> FromCallback(
        std::function<void(std::function<void(T)>)> action, engine::CancellationToken token = {});

    // Returns once the predicate holds or the token is cancelled, checking before each wait of
    // `interval` of game time. Any failure inside ends it normally.
    static engine::Task<> WaitUntil(
        std::function<bool()> predicate, engine::CancellationToken token = {},
        std::chrono::milliseconds interval = std::chrono::milliseconds(100));

    template <typename T>
    static engine::Task<T> RunInMainThread(engine::Task<T> task) {
        co_await SwitchToMainThread();
        co_return co_await std::move(task);
    }
    static engine::Task<> RunInMainThread(engine::Task<> task);

    // The scope of work that belongs to the running application as a whole.
    static engine::TaskScope& ApplicationScope();

private:
    static void LogFailure(const std::exception_ptr& failure);

    template <typename T>
    static engine::Task<> Logged(engine::Task<T> task) {
        try {
            co_await std::move(task);
        } catch (const engine::Canceled&) {
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }

    template <typename T>
    static engine::Task<> WatchForCancel(engine::Completion<T> source, engine::Seconds delay) {
        using namespace std::chrono_literals;
        try {
            engine::Scheduler* scheduler = engine::Scheduler::Current();
            const double deadline = scheduler->UnscaledTime() + delay.count();
            while (!source.IsDone()) {
                double left = deadline - scheduler->UnscaledTime();
                if (left <= 0) {
                    source.TrySetCanceled();
                    co_return;
                }
                co_await engine::Delay(std::min<engine::Seconds>(100ms, engine::Seconds(left)), {},
                                       engine::TimeKind::Unscaled);
            }
        } catch (...) {
            // The watch ends quietly: the source it watches reports its own outcome.
        }
    }

    template <typename T>
    static engine::Task<T> AwaitValue(engine::Completion<T> source) {
        co_return co_await source;
    }
    static engine::Task<> AwaitDone(engine::Completion<> source);

    template <typename T>
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, engine::Unit, T>> value;
        std::exception_ptr failure;
        bool ended = false;
        bool abandoned = false;
        engine::Completion<> settled;
    };

    template <typename T>
    static engine::Task<> Relay(engine::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                outcome->value.emplace();
            } else {
                outcome->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        outcome->ended = true;
        if (outcome->abandoned && outcome->failure) LogFailure(outcome->failure);
        outcome->settled.TrySetResult();
    }

    template <typename T>
    static engine::Task<std::shared_ptr<Outcome<T>>> Race(engine::Task<T> task,
                                                          engine::CancellationToken token) {
        auto outcome = std::make_shared<Outcome<T>>();
        engine::Subscription onCancel =
            token.Register([outcome] { outcome->settled.TrySetResult(); });
        engine::detail::TaskRoot* root = co_await engine::CurrentRoot();
        engine::TaskScope& scope = root && root->scope ? *root->scope : ApplicationScope();
        scope.Start(Relay(std::move(task), outcome));
        co_await outcome->settled.Wait();
        if (!outcome->ended) outcome->abandoned = true;
        co_return outcome;
    }
};

template <typename T>
engine::Task<T> TasksUtils::WithFastCancellationSafe(engine::Task<T> task,
                                                     engine::CancellationToken token,
                                                     T cancelValue) {
    auto outcome = co_await Race(std::move(task), std::move(token));
    if (!outcome->ended) co_return cancelValue;
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    co_return std::move(*outcome->value);
}

template <typename T>
engine::Task<std::optional<T>> TasksUtils::FromCallback(
    std::function<void(std::function<void(T)>)> action, engine::CancellationToken token) {
    engine::Completion<std::optional<T>> source;
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    action([source, scheduler](T value) mutable {
        if (scheduler->IsMainThread()) {
            source.TrySetResult(std::move(value));
        } else {
            scheduler->Post([source, value = std::move(value)]() mutable {
                source.TrySetResult(std::move(value));
            });
        }
    });
    co_return co_await WithFastCancellationSafe<std::optional<T>>(AwaitValue(source),
                                                                  std::move(token), std::nullopt);
}

}  // namespace hm

/*
 * Lets a task hop to the main thread, wait for a callback or a predicate, and give up a wait early
 * when a token is cancelled. FromCallback wraps its completion in a task and passes it to
 * WithFastCancellationSafe, which races it against the token. Work without an owner runs on one
 * scope kept in the runtime's state.
 */
#include "foundation/util/tasks_utils.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {
struct ApplicationTasks {
    engine::TaskScope scope;
};
}  // namespace

bool SwitchToMainThread::await_ready() const {
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // With no current scheduler the task simply goes on where it is, so Post is reached only when
    // there is one to post to.
    return !scheduler || scheduler->IsMainThread();
}

void SwitchToMainThread::Post(std::shared_ptr<State> state) {
    // The job holds the shared state, not the awaiter, so the flag can still be read after the
    // waiting frame is destroyed.
    engine::Scheduler::Current()->Post([state] {
        if (!state->abandoned) engine::detail::Resume(state->waiter.root, state->waiter.handle);
    });
}

engine::TaskScope& TasksUtils::ApplicationScope() {
    return engine::Runtime::Get().State<ApplicationTasks>().scope;
}

void TasksUtils::LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    } catch (...) {
        engine::Log::Error("A task failed with an unknown error");
    }
}

engine::Task<> TasksUtils::WithFastCancellationSafe(engine::Task<> task,
                                                    engine::CancellationToken token) {
    auto outcome = co_await Race(std::move(task), std::move(token));
    // If the token won, `ended` is false and the wait returns normally; a later failure is logged
    // by Relay.
    if (outcome->ended && outcome->failure) std::rethrow_exception(outcome->failure);
}

engine::Task<> TasksUtils::FromCallback(std::function<void(std::function<void()>)> action,
                                        engine::CancellationToken token) {
    engine::Completion<> source;
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // The callback carries the scheduler's pointer, so a call from another thread can post the
    // result back to the main one.
    action([source, scheduler]() mutable {
        if (scheduler->IsMainThread()) {
            source.TrySetResult();
        } else {
            scheduler->Post([source]() mutable { source.TrySetResult(); });
        }
    });
    co_await WithFastCancellationSafe(AwaitDone(source), std::move(token));
}

engine::Task<> TasksUtils::AwaitDone(engine::Completion<> source) {
    co_await source;
}

engine::Task<> TasksUtils::WaitUntil(std::function<bool()> predicate,
                                     engine::CancellationToken token,
                                     std::chrono::milliseconds interval) {
    try {
        // The token is tested first, so the predicate is not called after a cancellation; one that
        // already holds ends the wait without a delay.
        while (!token.IsCancellationRequested() && !predicate()) {
            co_await engine::Delay(interval, token);
        }
    } catch (...) {
        // The wait ends quietly on a cancellation or a failing predicate, as callers expect of a
        // poll.
    }
}

engine::Task<> TasksUtils::RunInMainThread(engine::Task<> task) {
    co_await SwitchToMainThread();
    co_await std::move(task);
}

}  // namespace hm

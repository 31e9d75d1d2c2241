/*
 * Exercises the helpers for tasks: hopping to the main thread, forgetting a task, waiting for a
 * semaphore slot, cancelling late work, giving up early, wrapping a callback and polling a
 * condition. Tasks either start on the fixture's scope and advance as Play or Step runs frames, or
 * are run to their end by Await. Wherever a worker thread takes part it is joined before the
 * result is checked, so the outcome does not depend on thread timing.
 */
#include "foundation/util/tasks_utils.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "engine/async/semaphore.h"
#include "foundation/records/records_fixture.h"
#include "foundation/util/semaphore_extensions.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using TasksUtilsTest = RecordsTest;

engine::Task<> FailAfter(engine::Seconds wait) {
    co_await engine::Delay(wait);
    throw std::runtime_error("the ad network is down");
}

// Copies of a Completion share one state, so a test can finish this task through the source it
// kept.
engine::Task<int> Answer(engine::Completion<int> source) {
    co_return co_await source;
}

// Resumed on the thread that completes `fromWorker`, then back on the main thread.
engine::Task<> HopBack(engine::Completion<> fromWorker, std::thread::id* landedOn) {
    co_await fromWorker;
    co_await SwitchToMainThread();
    *landedOn = std::this_thread::get_id();
}

TEST_F(TasksUtilsTest, TheHopToTheMainThreadLandsThereOrNowhereOnceItsTaskIsStopped) {
    // A default thread id equals that of no running thread, so it stands for "not landed yet".
    std::thread::id landed;
    engine::Completion<> done;
    scope->Start(HopBack(done, &landed));
    std::thread([done]() mutable { done.TrySetResult(); }).join();
    EXPECT_EQ(landed, std::thread::id()) << "it waits for the main thread's next frame";
    Play(100ms);
    EXPECT_EQ(landed, std::this_thread::get_id());

    // The owner goes while the hop is on its way: the stopped task is never touched again.
    landed = {};
    engine::Completion<> again;
    scope->Start(HopBack(again, &landed));
    std::thread([again]() mutable { again.TrySetResult(); }).join();
    // Dropping the scope stops the task after its hop was queued, and the frames played next give
    // that hop the chance to arrive.
    scope.reset();
    Play(100ms);
    EXPECT_EQ(landed, std::thread::id());
    scope = std::make_unique<engine::TaskScope>();
}

TEST_F(TasksUtilsTest, ForgetLogsAFailureOnceAndACancellationNotAtAll) {
    TasksUtils::Forget(FailAfter(0.5s));
    // The lambda object is gone after this statement while its coroutine lives on, which works
    // only because it captures nothing.
    TasksUtils::Forget([]() -> engine::Task<> {
        co_await engine::Delay(0.1s);
        throw engine::Canceled();
    }());
    Play(1s);
    EXPECT_EQ(LogCount("error: the ad network is down"), 1);
    // The failure's line is the only one in the whole log, so the cancellation wrote nothing.
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(TasksUtilsTest, WaitAsyncModalHandsOutTheSlotInTurn) {
    engine::AsyncSemaphore gate(1);
    std::vector<std::string> order;
    // The gate and the list come in as parameters, which the coroutine's frame keeps; captures
    // would live in the lambda object instead.
    auto hold = [](engine::AsyncSemaphore* gate, std::vector<std::string>* order,
                   std::string name) -> engine::Task<> {
        // Nothing disposes of the slot by hand: it is given back when the handle goes out of scope
        // at the end of the coroutine.
        DisposableSource slot = co_await SemaphoreExtensions::WaitAsyncModal(*gate);
        order->push_back(name + " in");
        co_await engine::Delay(1s);
        order->push_back(name + " out");
    };
    scope->Start(hold(&gate, &order, "a"));
    scope->Start(hold(&gate, &order, "b"));
    // The first task holds the slot for one second and the second for the next, so three seconds
    // cover both.
    Play(3s);
    EXPECT_EQ(order, (std::vector<std::string>{"a in", "a out", "b in", "b out"}));
    EXPECT_EQ(gate.CurrentCount(), 1);

    // A cancelled wait completes without the slot, and its handle releases nothing.
    auto held = gate.TryAcquire();
    engine::CancellationSource canceled;
    canceled.Cancel();
    DisposableSource empty = Await(SemaphoreExtensions::WaitAsyncModal(gate, canceled.Token()));
    empty.Dispose();
    // The only slot is still held, so a count above 0 after these two calls would mean that the
    // empty handle had released something.
    empty.Dispose();
    EXPECT_EQ(gate.CurrentCount(), 0);
    held.Release();
    EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST_F(TasksUtilsTest, CancelAfterLeavesAnEndedSourceAndCancelsALateOne) {
    engine::Completion<int> quick;
    engine::Completion<int> slow;
    TasksUtils::CancelAfter(std::optional(quick), 10s);
    TasksUtils::CancelAfter(std::optional(slow), 10s);
    // With no source there is nothing to cancel, and the type must be spelled out because nullopt
    // does not reveal it.
    TasksUtils::CancelAfter<int>(std::nullopt, 1s);
    Play(2s);
    quick.TrySetResult(7);
    // This brings the played time to 9.9 seconds, just short of the limit; the 300 ms below take
    // it to 10.2.
    Play(7900ms);
    EXPECT_FALSE(slow.IsDone());
    Play(300ms);  // Ten seconds of the application's time, within a frame or two.
    EXPECT_TRUE(slow.IsCanceled());
    EXPECT_TRUE(quick.IsSucceeded());
    // The limit passed for this source too, yet the 7 set after two seconds stands.
    EXPECT_EQ(quick.Result(), 7);
}

TEST_F(TasksUtilsTest, WithFastCancellationSafeAnswersTheFirstToEnd) {
    engine::Completion<int> source;
    engine::CancellationSource cancel;
    int answer = 0;
    scope->Start([](engine::Completion<int> source, engine::CancellationToken token,
                    int* answer) -> engine::Task<> {
        *answer = co_await TasksUtils::WithFastCancellationSafe(Answer(source), token, -1);
    }(source, cancel.Token(), &answer));
    // The waiting task resumes inside Cancel, so the fallback of -1 is there without playing a
    // frame.
    cancel.Cancel();
    EXPECT_EQ(answer, -1);
    // The abandoned task goes on; its later failure is only logged.
    source.TrySetException(std::make_exception_ptr(std::runtime_error("late failure")));
    EXPECT_EQ(LogCount("error: late failure"), 1);

    engine::Completion<int> done;
    done.TrySetResult(5);
    EXPECT_EQ(Await(TasksUtils::WithFastCancellationSafe(Answer(done), {}, -1)), 5);
    auto failing = []() -> engine::Task<std::string> {
        try {
            // The form without a value takes no fallback, and a failure that comes before any
            // cancellation is thrown to the awaiting code.
            co_await TasksUtils::WithFastCancellationSafe(FailAfter(0s), {});
            co_return "no failure";
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
    };
    EXPECT_EQ(Await(failing()), "the ad network is down");
}

TEST_F(TasksUtilsTest, FromCallbackCompletesFromAnyThreadOnce) {
    std::thread worker;
    // The outer optional tells whether the task has ended, and the inner one is its result, which
    // is empty when the wait was cancelled.
    std::optional<std::optional<int>> answer;
    scope->Start([](std::thread* worker,
                    std::optional<std::optional<int>>* answer) -> engine::Task<> {
        *answer = co_await TasksUtils::FromCallback<int>([worker](std::function<void(int)> done) {
            *worker = std::thread([done] {
                done(3);
                // The second call is ignored: the answer stays 3.
                done(4);
            });
        });
    }(&worker, &answer));
    // Both calls are queued before the frames run, so the answer does not race the thread.
    worker.join();
    for (int i = 0; i < 3 && !answer; ++i) Step();
    EXPECT_EQ(answer, std::optional<std::optional<int>>(3));

    engine::CancellationSource cancel;
    cancel.Cancel();
    // This callback is never called, so only the cancelled token can end the wait.
    auto never = TasksUtils::FromCallback<int>([](std::function<void(int)>) {}, cancel.Token());
    EXPECT_EQ(Await(std::move(never)), std::nullopt);
}

TEST_F(TasksUtilsTest, WaitUntilEndsOnThePredicateTheTokenOrAFailure) {
    int checks = 0;
    bool ended = false;
    scope->Start([](int* checks, bool* ended) -> engine::Task<> {
        co_await TasksUtils::WaitUntil([checks] { return ++*checks == 3; }, {}, 500ms);
        *ended = true;
    }(&checks, &ended));
    // The predicate is checked at once and then every 500 ms, so its third check comes at about
    // 1000 ms: after these 800 ms, but within the 1300 ms reached below.
    Play(800ms);
    EXPECT_FALSE(ended);
    Play(500ms);
    EXPECT_TRUE(ended);
    EXPECT_EQ(checks, 3);
    // A throwing predicate ends the wait, and the exception does not come out of Await.
    Await(TasksUtils::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); }));
    EXPECT_EQ(Await(TasksUtils::RunInMainThread(Answer([] {
                  engine::Completion<int> value;
                  value.TrySetResult(9);
                  return value;
              }()))),
              9);
}

}  // namespace
}  // namespace hm

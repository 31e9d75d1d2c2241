/*
 * Drives coroutine tasks by hand on a private Scheduler and records in a trace what ran and in
 * which order. Tasks are started in a TaskScope, run until their first real wait, and go on when a
 * frame passes, a completion is set or a token is cancelled. Many tests end a scope or stop a task
 * in the middle of a wait and then run further frames, to prove that nothing resumes afterwards.
 * Failures nobody catches are read from the captured log.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/async/semaphore.h"
#include "engine/async/task_utils.h"
#include "engine/async/when.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class AsyncTest : public ::testing::Test {
protected:
    // The guard makes this scheduler the current one for the test. It is declared after the
    // scheduler and so is destroyed before it.
    AsyncTest() : _guard(&scheduler) {
        Log::SetSink([this](LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    // The sink writes into `logged`, so it has to go before the members do.
    ~AsyncTest() override { Log::SetSink({}); }

    // With the default step ten frames make one second. Tests that wait for a delay run a frame or
    // more beyond it instead of relying on the exact boundary.
    void Frames(int count, Seconds step = 100ms) {
        for (int i = 0; i < count; ++i) {
            scheduler.BeginFrame(step);
            scheduler.EndFrame();
        }
    }

    Scheduler scheduler{2};
    Scheduler::CurrentGuard _guard;
    std::vector<std::string> logged;
};

Task<int> Immediate(int value) {
    co_return value;
}

Task<> Sum(long long& total, int count) {
    for (int i = 0; i < count; ++i) total += co_await Immediate(1);
}

TEST_F(AsyncTest, StartRunsAtOnceAndAMillionImmediateAwaitsKeepTheStackFlat) {
    long long total = 0;
    TaskScope scope;
    // No frame is run, so the whole sum happens inside Start. If each await that finishes at once
    // left a stack frame behind, a million of them would overflow the stack.
    scope.Start(Sum(total, 1'000'000));
    EXPECT_EQ(total, 1'000'000);
    EXPECT_EQ(scope.Count(), 0u);
}

// `name` is taken by value and so lives in the coroutine's frame, whereas `trace` is a reference
// and must outlive the task.
Task<> DelayThen(std::vector<std::string>& trace, std::string name, Seconds wait) {
    trace.push_back(name + " start");
    co_await Delay(wait);
    trace.push_back(name + " end");
}

TEST_F(AsyncTest, OwnerDestroyedDuringDelayNeverResumes) {
    std::vector<std::string> trace;
    {
        TaskScope scope;
        scope.Start(DelayThen(trace, "a", 1s));
        // Three frames cover 0.3 s of the 1 s delay, so the scope dies in mid-wait; the 20 frames
        // after it would show any late resumption.
        Frames(3);
    }
    Frames(20);
    EXPECT_EQ(trace, std::vector<std::string>{"a start"});
}

// Two waits end in the same pass of the frame, and the first to resume stops the other's task:
// the stopped one must not be resumed (the nested race of WhenAny inside WhenAny does this).
Task<> StopOther(std::vector<std::string>& trace, TaskScope& other, bool frame) {
    if (frame) {
        co_await NextFrame();
    } else {
        co_await Delay(1s);
    }
    trace.push_back("first");
    other.StopAll();
}

TEST_F(AsyncTest, AWaitEndedByAnotherResumedInTheSamePassIsNotResumed) {
    for (bool frame : {false, true}) {
        SCOPED_TRACE(frame ? "frame waits" : "timers");
        std::vector<std::string> trace;
        TaskScope first, second;
        // Started first, so that its wait is the first to resume when both end in the same pass.
        first.Start(StopOther(trace, second, frame));
        if (frame) {
            // The lambda captures nothing and gets its data as a parameter: the lambda object is
            // gone after this statement, and captures used after the first suspension would
            // dangle, while parameters are kept in the coroutine's frame.
            second.Start([](std::vector<std::string>* trace) -> Task<> {
                co_await NextFrame();
                trace->push_back("second");
            }(&trace));
        } else {
            second.Start(DelayThen(trace, "second", 1s));
        }
        // 1.2 s is enough for both variants, the frame wait and the one-second timers.
        Frames(12);
        EXPECT_EQ(trace.back(), "first");
        // The frame variant would write "second" and the timer variant "second end". "second
        // start" is expected with timers and is not counted.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "second end") +
                      std::count(trace.begin(), trace.end(), "second"),
                  0);
    }
}

TEST_F(AsyncTest, ScaledDelaysStopWhileTimeScaleIsZeroUnscaledDoNot) {
    std::vector<std::string> trace;
    TaskScope scope;
    scope.Start(DelayThen(trace, "scaled", 1s));
    scope.Start([](std::vector<std::string>& trace) -> Task<> {
        co_await Delay(1s, {}, TimeKind::Unscaled);
        trace.push_back("unscaled end");
    }(trace));
    // Both waits have begun but no time has passed yet, so the scaled one still has its full
    // second to go.
    scheduler.SetTimeScale(0);
    Frames(15);
    EXPECT_EQ(trace.back(), "unscaled end");
    // In 1.5 s of real steps the unscaled wait ended, leaving "scaled start" and "unscaled end".
    EXPECT_EQ(trace.size(), 2u);
    scheduler.SetTimeScale(1);
    Frames(11);
    EXPECT_EQ(trace.back(), "scaled end");
}

TEST_F(AsyncTest, CancelledDelayRaisesCanceledWhichIsNotLoggedOtherFailuresAre) {
    CancellationSource source;
    bool canceled = false;
    TaskScope scope;
    scope.Start([](CancellationToken token, bool& canceled) -> Task<> {
        try {
            co_await Delay(10s, token);
        } catch (const Canceled&) {
            canceled = true;
            throw;
        }
    }(source.Token(), canceled));
    scope.Start(
        []() -> Task<> {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }(),
        "exploder");
    // Cancelling resumes the waiting task within this call, so the flag is set before any frame
    // runs.
    source.Cancel();
    EXPECT_TRUE(canceled);
    Frames(2);
    // The rethrown Canceled ends its task silently. The other failure is logged under the name
    // given to Start, and both tasks have left the scope.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("exploder: boom"), std::string::npos);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(AsyncTest, FailureTravelsToTheAwaitingTask) {
    std::string caught;
    TaskScope scope;
    scope.Start([](std::string& caught) -> Task<> {
        try {
            // The exception crosses a suspension: it is thrown a frame later and rethrown at this
            // co_await. Being caught here, it never reaches the scope and is not logged.
            co_await []() -> Task<int> {
                co_await NextFrame();
                throw std::runtime_error("inner");
            }();
        } catch (const std::exception& error) {
            caught = error.what();
        }
    }(caught));
    Frames(1);
    EXPECT_EQ(caught, "inner");
    EXPECT_TRUE(logged.empty());
}

TEST_F(AsyncTest, TaskThatDestroysItsOwnScopeFinishesItsStepFirst) {
    auto scope = std::make_unique<TaskScope>();
    std::vector<std::string> trace;
    Completion<> signal;
    // The scope's pointer comes by reference so that the task can destroy its own owner. The
    // completion comes by value, since copies share one state and the caller's TrySetResult
    // reaches this one.
    scope->Start([](std::unique_ptr<TaskScope>& scope, Completion<> signal,
                    std::vector<std::string>& trace) -> Task<> {
        co_await signal;
        scope.reset();  // the frame stays alive until this step suspends
        trace.push_back("after reset");
        co_await NextFrame();
        trace.push_back("never");
    }(scope, signal, trace));
    signal.TrySetResult();
    Frames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"after reset"});
}

TEST_F(AsyncTest, WorkerResultComesBackOnTheMainThreadAndAnAbandonedOneResumesNobody) {
    int result = 0;
    bool onMain = false;
    TaskScope scope;
    scope.Start([](int& result, bool& onMain) -> Task<> {
        result = co_await RunOnWorker([] { return 6 * 7; });
        onMain = Scheduler::Current()->IsMainThread();
    }(result, onMain));
    bool resumed = false;
    {
        // The scope ends while its job may still be sleeping on a worker. `resumed` is declared
        // outside the block, so a wrong resumption would write to a live variable and be noticed.
        TaskScope doomed;
        doomed.Start([](bool& resumed) -> Task<> {
            co_await RunOnWorker([] { std::this_thread::sleep_for(20ms); });
            resumed = true;
        }(resumed));
    }
    scheduler.DrainWorkers();
    Frames(1);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(resumed);
}

TEST_F(AsyncTest, CompletionResumesWaitersInOrderAndSkipsDestroyedOnes) {
    Completion<int> answer;
    std::vector<std::string> trace;
    TaskScope scope;
    auto waiter = [](Completion<int> answer, std::vector<std::string>& trace,
                     std::string name) -> Task<> {
        int value = co_await answer;
        trace.push_back(name + std::to_string(value));
    };
    scope.Start(waiter(answer, trace, "a"));
    auto b = scope.Start(waiter(answer, trace, "b"));
    scope.Start(waiter(answer, trace, "c"));
    b.Stop();
    // The waiters run inside this call, in the order they began to wait. The first result stands:
    // setting 8 returns false, and a task that starts waiting later still gets 7, at once.
    EXPECT_TRUE(answer.TrySetResult(7));
    EXPECT_FALSE(answer.TrySetResult(8));
    EXPECT_EQ(trace, (std::vector<std::string>{"a7", "c7"}));
    scope.Start(waiter(answer, trace, "late"));
    EXPECT_EQ(trace.back(), "late7");
}

TEST_F(AsyncTest, WhenAllGathersWhenAnyStopsTheLosers) {
    std::vector<int> all;
    std::size_t first = 99;
    std::vector<std::string> trace;
    TaskScope scope;
    scope.Start([](std::vector<int>& all) -> Task<> {
        std::vector<Task<int>> tasks;
        tasks.reserve(3);
        for (int i = 0; i < 3; ++i)
            tasks.push_back([](int i) -> Task<int> {
                // The delays are 0.3, 0.2 and 0.1 s for 0, 1 and 2, so the tasks finish in
                // reverse. The expected {0, 1, 2} shows that WhenAll orders results by position.
                co_await Delay(Seconds(0.1 * (3 - i)));
                co_return i;
            }(i));
        all = co_await WhenAll(std::move(tasks));
    }(all));
    scope.Start([](std::size_t& first, std::vector<std::string>& trace) -> Task<> {
        // The result is the winner's position, 1 for "fast". The 60 frames below make 6 s, longer
        // than the slow delay, so a loser left running would have added "slow end".
        first = co_await WhenAny(DelayThen(trace, "slow", 5s), DelayThen(trace, "fast", 1s));
    }(first, trace));
    Frames(60);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(trace, (std::vector<std::string>{"slow start", "fast start", "fast end"}));
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(AsyncTest, SemaphoreIsFirstComeAndACancelledWaitTakesNoSlot) {
    // A gate made without arguments has one slot, which makes the tasks below enter one at a time.
    AsyncSemaphore gate;
    std::vector<std::string> trace;
    TaskScope scope;
    auto user = [](AsyncSemaphore& gate, std::vector<std::string>& trace, std::string name,
                   CancellationToken token) -> Task<> {
        // The lease sits in the coroutine's frame and gives its slot back when the frame goes,
        // whether the task finishes or is stopped. Unlike Delay, a cancelled Acquire does not
        // throw but yields a lease without a slot, which has nothing to give back.
        SemaphoreLease lease = co_await gate.Acquire(token);
        trace.push_back(name + (lease.HoldsSlot() ? " in" : " skipped"));
        co_await NextFrame();
    };
    CancellationSource cancel;
    scope.Start(user(gate, trace, "a", {}));
    scope.Start(user(gate, trace, "b", cancel.Token()));
    auto c = scope.Start(user(gate, trace, "c", {}));
    scope.Start(user(gate, trace, "d", {}));
    cancel.Cancel();
    c.Stop();  // a waiter that goes away keeps nobody out
    Frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"a in", "b skipped", "d in"}));
    // The slot passed from "a" to "d" and came back once; a skipped or stopped waiter returning
    // one too would make this 2.
    EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST_F(AsyncTest, ASlotLetGoByAStoppedTaskPassesOnAtTheNextFrameNotDuringTheStop) {
    // A waiter resumed in the middle of an owner's teardown could reach what it destroys.
    AsyncSemaphore gate;
    std::vector<std::string> trace;
    auto holder = [](AsyncSemaphore& gate, std::vector<std::string>& trace) -> Task<> {
        SemaphoreLease lease = co_await gate.Acquire();
        trace.push_back("held");
        // The holder never finishes by itself, so the slot can only be freed by the stop that
        // destroys its frame.
        for (;;) co_await NextFrame();
    };
    auto waiter = [](AsyncSemaphore& gate, std::vector<std::string>& trace,
                     std::string name) -> Task<> {
        SemaphoreLease lease = co_await gate.Acquire();
        trace.push_back(name + " in");
    };
    TaskScope owner, others;
    owner.Start(holder(gate, trace));
    auto first = others.Start(waiter(gate, trace, "first"));
    others.Start(waiter(gate, trace, "second"));
    owner.StopAll();
    trace.push_back("stopped");
    first.Stop();  // gone before its turn came: the slot goes on to the next
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"held", "stopped", "second in"}));
    EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST_F(AsyncTest, ListenerMayDestroyTheSenderAndUnsubscribeOthersDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    std::vector<std::string> trace;
    // Declared ahead of the first listener, which captures it by reference, and filled in after
    // it, so that listeners are called in the order first, second.
    Subscription second;
    auto first = event->Subscribe([&](int value) {
        trace.push_back("first " + std::to_string(value));
        // From here Raise has a listener removed and its own event destroyed while it is still
        // running, so it must neither call the second listener nor touch the event again. The
        // first subscription outlives the event and reports itself inactive.
        second.Unsubscribe();
        event.reset();
    });
    second = event->Subscribe([&](int) { trace.push_back("second"); });
    event->Raise(1);
    EXPECT_EQ(trace, std::vector<std::string>{"first 1"});
    EXPECT_FALSE(first.Active());
}

}  // namespace
}  // namespace engine

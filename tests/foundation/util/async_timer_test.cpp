/*
 * Checks the countdown timer and the date timer by recording the events they raise while Play
 * moves the runtime's time forward. The expected sequences fix the order of ticks and the end
 * signal, and show that the end comes once.
 */
#include "foundation/util/async_timer.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/records/records_fixture.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using TimerTest = RecordsTest;

// What a timer raised, as "tick <ms left>" and "up".
struct Trace {
    // Both callbacks hold references to this object or the timer, so neither may move. Tests
    // declare the timer first, so the subscriptions go before it does.
    explicit Trace(AsyncTimer& timer) {
        ticks = timer.OnTick.Subscribe(
            [this, &timer] { lines.push_back("tick " + std::to_string(timer.GetTime().count())); });
        up = timer.OnTimeIsUp.Subscribe([this] { lines.push_back("up"); });
    }
    std::vector<std::string> lines;
    engine::Subscription ticks, up;
};

// The loop takes off whole seconds: 2500 gives 1500, 500 and -500. Only then is the time set to
// zero, with one more tick before the end signal.
TEST_F(TimerTest, AStartThatIsNotWholeSecondsEndsWithANegativeTickThenZero) {
    AsyncTimer timer(2500ms);
    Trace trace(timer);
    timer.StartTimer();
    Play(900ms);
    EXPECT_TRUE(trace.lines.empty());
    Play(4s);
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"tick 1500", "tick 500", "tick -500", "tick 0", "up"}));
    EXPECT_TRUE(timer.TimeIsOver());
}

TEST_F(TimerTest, APausedGameDoesNotCountDown) {
    AsyncTimer timer(3s);
    Trace trace(timer);
    timer.StartTimer();
    // With the time scale at 0, five seconds of play take nothing off. After resuming, 1200 ms is
    // enough for one tick only.
    runtime->GetScheduler().SetTimeScale(0);
    Play(5s);
    EXPECT_TRUE(trace.lines.empty());
    runtime->GetScheduler().SetTimeScale(1);
    Play(1200ms);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"tick 2000"});
}

TEST_F(TimerTest, SubtractingPastZeroEndsTheLoopOnce) {
    AsyncTimer timer(10s);
    Trace trace(timer);
    timer.StartTimer();
    Play(1200ms);
    // Takes 30 s from the 9 s left; the result is held at zero instead of going negative.
    timer.SubtractTime(30s);
    Play(3s);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick 9000", "tick 0", "up"}));
    // Without a loop, reaching exactly zero still says time is up.
    AsyncTimer idle(30s);
    Trace idleTrace(idle);
    idle.SubtractTime(30s);
    EXPECT_EQ(idleTrace.lines, (std::vector<std::string>{"tick 0", "up"}));
}

TEST_F(TimerTest, ATickListenerTakingTheRestRaisesTimeIsUpOnce) {
    AsyncTimer timer(5s);
    Trace trace(timer);
    engine::Subscription penalty = timer.OnTick.Subscribe([&] {
        // The check for exactly 4 s keeps the tick raised by SubtractTime itself from subtracting
        // again.
        if (timer.GetTime() == 4s) timer.SubtractTime(30s);
    });
    timer.StartTimer();
    Play(3s);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick 4000", "tick 0", "up"}));
}

TEST_F(TimerTest, StopDuringAWaitEndsQuietlyAndAddTimeDoesNotRestart) {
    AsyncTimer timer(5s);
    Trace trace(timer);
    timer.StartTimer();
    Play(1500ms);
    timer.StopTimer();
    Play(5s);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"tick 4000"});
    // Adds to the 4 s left when the timer stopped, giving one tick at 64 s. No countdown follows
    // until StartTimer is called again.
    timer.AddTime(60s);
    Play(3s);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick 4000", "tick 64000"}));
    timer.SetTime(2s);
    timer.StartTimer();
    Play(2500ms);
    EXPECT_EQ(trace.lines.back(), "up");
}

TEST_F(TimerTest, ADateTimerTicksTowardsItsEndThenStops) {
    auto end = runtime->LocalNow() + 2500ms;
    DateBasedTimer timer(end);
    std::vector<long> ticks;
    int stops = 0;
    engine::Subscription onTick =
        timer.Tick.Subscribe([&](std::chrono::seconds left) { ticks.push_back(left.count()); });
    engine::Subscription onStop = timer.Stop.Subscribe([&] { ++stops; });
    timer.Start();
    Play(4s);
    // Ticks are negative before the end and count up to 0.
    EXPECT_EQ(ticks, (std::vector<long>{-2, -1, 0}));
    EXPECT_EQ(stops, 1);

    DateBasedTimer aborted(runtime->LocalNow() + 10s);
    int abortedStops = 0;
    engine::Subscription abortedStop = aborted.Stop.Subscribe([&] { ++abortedStops; });
    aborted.Start();
    aborted.Abort();
    // Plays past the 10 s end, so a Stop raised late would be noticed.
    Play(12s);
    EXPECT_TRUE(aborted.IsCancelled());
    EXPECT_EQ(abortedStops, 0);
}

}  // namespace
}  // namespace hm

/*
 * Runs two timers as coroutines that wait a second at a time and report through events. AsyncTimer
 * counts down a stored duration, which its owner can change between ticks, while DateBasedTimer
 * compares the local clock with a fixed end. Cancelling the token during a wait ends the loop
 * without that loop raising its closing event.
 */
#include "foundation/util/async_timer.h"

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"

namespace hm {

using namespace std::chrono_literals;

// Does not raise OnTimeIsUp itself, even for zero; a running loop does so after its current
// second.
void AsyncTimer::SetTime(Time time) {
    _currentTime = time;
    OnTick.Raise();
}

void AsyncTimer::AddTime(Time time) {
    _currentTime += time;
    OnTick.Raise();
}

void AsyncTimer::SubtractTime(Time time) {
    _currentTime -= time;
    if (_currentTime < Time::zero()) _currentTime = Time::zero();
    OnTick.Raise();
    if (_currentTime == Time::zero()) {
        // Cancelled before OnTimeIsUp is raised, so that the loop does not raise it a second time.
        if (_tokenSource) _tokenSource->Cancel();
        OnTimeIsUp.Raise();
    }
}

void AsyncTimer::StartTimer() {
    _tokenSource.emplace();
    _loops.Start(CountDown(_tokenSource->Token()));
}

void AsyncTimer::StopTimer() {
    if (_tokenSource) _tokenSource->Cancel();
}

// From 2500 ms the ticks show 1500, 500 and -500, then the value is set to 0 with a fourth tick
// before OnTimeIsUp. Stopping in mid-second takes nothing off.
engine::Task<> AsyncTimer::CountDown(engine::CancellationToken token) {
    while (_currentTime > Time::zero()) {
        try {
            co_await engine::Delay(1s, token);
        } catch (const engine::Canceled&) {
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        _currentTime -= 1s;
        OnTick.Raise();
    }
    // A tick's listener may have taken the rest of the time, which raised OnTimeIsUp already.
    if (token.IsCancellationRequested()) co_return;
    if (_currentTime < Time::zero()) {
        _currentTime = Time::zero();
        OnTick.Raise();
    }
    OnTimeIsUp.Raise();
}

void DateBasedTimer::Start() {
    _loop.Start(Run(_cancellationTokenSource.Token()));
}

engine::Task<> DateBasedTimer::Run(engine::CancellationToken token) {
    while (engine::Runtime::Get().LocalNow() < _endTime) {
        if (token.IsCancellationRequested()) co_return;
        auto left = engine::Runtime::Get().LocalNow() - _endTime;
        // The cast truncates towards zero: 90.4 seconds before the end gives -90.
        Tick.Raise(std::chrono::duration_cast<std::chrono::seconds>(left));
        try {
            co_await engine::Delay(1s, token);
        } catch (const engine::Canceled&) {
            co_return;
        }
    }
    Stop.Raise();
}

}  // namespace hm

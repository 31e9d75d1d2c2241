#pragma once

#include <chrono>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace hm {

// A countdown in game time, one tick a second: the level timer and the quests' midnight
// countdown. A paused game (time scale zero) does not count down. Main thread only; the loop
// ends with the timer.
class AsyncTimer {
public:
    using Time = std::chrono::milliseconds;

    explicit AsyncTimer(Time startTime) : _currentTime(startTime) {}
    AsyncTimer(const AsyncTimer&) = delete;
    AsyncTimer& operator=(const AsyncTimer&) = delete;

    Time GetTime() const { return _currentTime; }
    bool TimeIsOver() const { return _currentTime == Time::zero(); }

    void SetTime(Time time);
    // A loop that has ended is not started again.
    void AddTime(Time time);
    // Never below zero; reaching zero stops the loop and raises OnTimeIsUp.
    void SubtractTime(Time time);

    // Starts a new loop. A loop still running goes on too and can no longer be stopped, so an
    // owner stops the timer before starting it again.
    void StartTimer();
    void StopTimer();

    engine::Event<> OnTick;
    engine::Event<> OnTimeIsUp;

private:
    engine::Task<> CountDown(engine::CancellationToken token);

    Time _currentTime;
    std::optional<engine::CancellationSource> _tokenSource;
    engine::TaskScope _loops;
};

// A timer towards a local date and time, ticking each second of game time with the span left
// (negative while the end lies ahead), then raising Stop. Nothing in the game starts one.
class DateBasedTimer {
public:
    explicit DateBasedTimer(std::chrono::system_clock::time_point endTime) : _endTime(endTime) {}

    void Start();
    void Abort() { _cancellationTokenSource.Cancel(); }
    bool IsCancelled() const { return _cancellationTokenSource.IsCancellationRequested(); }

    engine::Event<std::chrono::seconds> Tick;
    engine::Event<> Stop;

private:
    engine::Task<> Run(engine::CancellationToken token);

    std::chrono::system_clock::time_point _endTime;  // Local time, as the device shows it.
    engine::CancellationSource _cancellationTokenSource;
    engine::TaskScope _loop;
};

}  // namespace hm

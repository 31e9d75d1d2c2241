#pragma once

// Small lifecycle helpers the game keeps but does not start: whether the application is active
// (focused and not paused), a timer over the root's elapsed-time loop, and delayed calls.

#include <chrono>
#include <functional>

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace hm {

class ApplicationActivity {
public:
    static void Init();
    static bool Active();
    static engine::Event<bool>& ApplicationActiveChange();
};

class ThreadedTimer {
public:
    explicit ThreadedTimer(std::chrono::duration<double> duration) : _duration(duration) {}
    void Start();
    void Abort();

    engine::Event<std::chrono::duration<double>> Tick;
    engine::Event<> Stop;

private:
    std::chrono::duration<double> _duration;
    engine::Subscription _tick;
};

class DelayCall {
public:
    // Waits on a worker thread, then calls the action on the main thread.
    static engine::TaskHandle RunAsync(std::chrono::duration<double> delay,
                                       std::function<void()> action);
    // Waits game seconds, or frames, on the main thread.
    static engine::TaskHandle Run(float seconds, std::function<void()> action);
    static engine::TaskHandle SkipFrames(int frames, std::function<void()> action);
    static void Stop(engine::TaskHandle& handle) { handle.Stop(); }
};

}  // namespace hm

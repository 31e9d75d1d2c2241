#pragma once

// Calls an action later: after a wait on a worker thread, after game seconds or after frames.
// Each call returns the handle that stops it.

#include <chrono>
#include <functional>

#include "engine/async/task.h"

namespace hm {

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

#pragma once

#include <chrono>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"

namespace engine {

// Runs `count` frames, the host's clock moved on by `step` before each: time in a headless run
// passes only as the test says.
inline void StepFrames(HeadlessHost& host, Runtime& runtime, int count,
                       std::chrono::duration<double> step) {
    for (int i = 0; i < count; ++i) {
        host.Advance(step);
        runtime.Frame();
    }
}

}  // namespace engine

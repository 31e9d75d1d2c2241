#pragma once

// A countdown over the root's threaded update: it raises Tick with each step and Stop once the
// time is spent or it is aborted.

#include <chrono>

#include "engine/async/event.h"

namespace hm {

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

}  // namespace hm

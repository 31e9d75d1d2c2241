/*
 * Polls against the steady clock, which clock adjustments cannot move, and checks the condition
 * once more at the end so that a last-moment success counts.
 */
#include "support/engine/real_time.h"

#include <chrono>
#include <thread>

namespace engine {

bool StepUntilInRealTime(const std::function<bool()>& done, const std::function<void()>& step) {
    using namespace std::chrono_literals;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

}  // namespace engine

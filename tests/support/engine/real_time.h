#pragma once

#include <functional>

namespace engine {

// Steps (a frame, as `step` takes one) until `done` holds or ten seconds of wall time have
// passed, resting a millisecond between steps: for answers from other threads or real sockets,
// which no stepped clock brings sooner. Answers whether `done` holds.
bool StepUntilInRealTime(const std::function<bool()>& done, const std::function<void()>& step);

}  // namespace engine

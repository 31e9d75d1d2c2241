/*
 * Keeps progress as a star count per step and the index of the current step. Load rebuilds both
 * from stored values, and CompleteLevel then moves them on by one star at a time.
 */
#include "meta/event/step_ladder.h"

#include <algorithm>

namespace hm {

StepLadder::StepLadder(int stepCount) : _stars(static_cast<std::size_t>(std::max(stepCount, 0))) {}

int StepLadder::Stars(int step) const {
    if (step < 0 || step >= StepCount()) return 0;
    return _stars[static_cast<std::size_t>(step)];
}

bool StepLadder::IsComplete() const {
    return StepCount() > 0 && _current == StepCount() - 1 && Stars(_current) == StarsPerStep;
}

void StepLadder::Load(int step, int stars) {
    std::fill(_stars.begin(), _stars.end(), 0);
    if (StepCount() == 0) {
        _current = 0;
        return;
    }
    _current = std::clamp(step, 0, StepCount() - 1);
    // Steps behind the current one are done, whatever the record says of them.
    for (int i = 0; i < _current; ++i) _stars[static_cast<std::size_t>(i)] = StarsPerStep;
    _stars[static_cast<std::size_t>(_current)] = std::clamp(stars, 0, StarsPerStep);
    // Of 10 steps, a record of step 2 with 3 stars becomes step 3 with none; on the last step the
    // index stays.
    if (!IsComplete() && Stars(_current) == StarsPerStep) ++_current;
}

bool StepLadder::CompleteLevel() {
    // Keeps a finished ladder from gaining a fourth star.
    if (StepCount() == 0 || IsComplete()) return false;
    ++_stars[static_cast<std::size_t>(_current)];
    if (Stars(_current) < StarsPerStep) return false;
    if (_current + 1 < StepCount()) {
        ++_current;
        return false;
    }
    return true;
}

}  // namespace hm

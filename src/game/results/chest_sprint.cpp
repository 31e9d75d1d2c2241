#include "game/results/chest_sprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hm {

ChestSprint GetCurrentChestInterval(int level, int baseInterval, float multiplier) {
    // A zero or negative interval or multiplier would never pass the level: the loop below must
    // move on by at least one level each round.
    ChestSprint sprint{0, std::max(baseInterval, 1), 1};
    while (sprint.end < level) {
        float grown = static_cast<float>(sprint.end) +
                      multiplier * static_cast<float>(sprint.end - sprint.start);
        double rounded = std::round(static_cast<double>(grown));
        long long next = std::isfinite(rounded)
                             ? static_cast<long long>(std::clamp(
                                   rounded, 0.0, double(std::numeric_limits<int>::max())))
                             : std::numeric_limits<int>::max();
        next = std::max<long long>(next, static_cast<long long>(sprint.end) + 1);
        sprint.start = sprint.end;
        sprint.end = static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max()));
        ++sprint.number;
        if (sprint.end == std::numeric_limits<int>::max()) break;
    }
    return sprint;
}

}  // namespace hm

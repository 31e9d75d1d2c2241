#pragma once

// The level generator: composes a scene of a theme, then changes objects one at a time,
// keeping a change only when the rendered pixels show it is fair (inside its own square, clear
// of the others, visible in brightness). The same plan always makes the same level.

#include <cstdint>
#include <string>
#include <vector>

#include "fairness_check.h"
#include "image.h"

namespace backend {

enum class DifferenceKind { Removed, Swapped, Mirrored, Resized, Recoloured };

struct LevelPlan {
    int theme = 0;  // index into Themes()
    int differences = 5;
    double difficulty = 0;  // 0 for big, plain changes; 1 for small, subtle ones
    uint64_t seed = 0;
    double crowding = 1;  // more objects than the theme's usual, for many differences
};

struct Level {
    std::string theme;
    Image up;
    Image down;
    std::vector<DifferencePoint> points;
    std::vector<DifferenceKind> kinds;  // one for each point
};

// A level with fewer points than asked for, when no fair one was found, which callers must
// not pass off as whole.
Level MakeLevel(const LevelPlan& plan);

}  // namespace backend

#pragma once

// BoardLevel is what the board and its controller read of a level: its name, its time rules,
// its two pictures and its differences. The level record makes one; tests make one from
// pictures and points in memory.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/render/bitmap.h"

namespace hm {

// One difference of a points file, in the board's reference units (17.9 by 11.55, origin at
// the picture's bottom-left corner, y up).
struct PointData {
    int id = 0;
    float x = 0;
    float y = 0;
};

struct BoardLevel {
    using Span = std::chrono::milliseconds;
    // A picture that is missing or unreadable is none in its place.
    using Pictures = std::pair<std::optional<engine::Bitmap>, std::optional<engine::Bitmap>>;

    std::string name;
    Span levelTime{};
    Span missClickTime{};
    std::function<engine::Task<Pictures>()> getSprites;
    // An error when the points file is missing or malformed.
    std::function<engine::Task<engine::Result<std::vector<PointData>>>()> getPointsData;
};

}  // namespace hm

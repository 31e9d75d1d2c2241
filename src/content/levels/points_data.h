#pragma once

#include <vector>

#include "engine/io/record_fields.h"

namespace hm {

// One difference of a points file, in the board's reference units (17.9 by 11.55, origin at
// the picture's bottom-left corner, y up).
struct PointData {
    int id = 0;
    float x = 0;
    float y = 0;

    static constexpr auto Fields =
        engine::Fields(engine::Field("id", &PointData::id), engine::Field("x", &PointData::x),
                       engine::Field("y", &PointData::y));
};

// The points file: its member names are exactly these, and no others are accepted.
struct PointsRoot {
    std::vector<PointData> points;

    static constexpr auto Fields = engine::Fields(engine::Field("points", &PointsRoot::points));
};

}  // namespace hm

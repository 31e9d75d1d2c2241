#pragma once

#include <vector>

#include "engine/io/record_fields.h"

namespace hm {

// The size of the board's reference picture, in the units every points file is measured in.
inline constexpr float kPictureUnitsWide = 17.9f;
inline constexpr float kPictureUnitsHigh = 11.55f;

// One difference of a points file, in those units (origin at the picture's bottom-left corner,
// y up).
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

#pragma once

// Component-wise clamps and conversions of vectors. The test against the minimum comes first,
// so a component below a minimum that lies above the maximum still becomes the minimum.

#include "engine/base/math.h"

namespace hm {

struct VectorExtension {
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : value > max ? max : value;
    }
    static constexpr engine::Vec2 Clamp(engine::Vec2 v, engine::Vec2 min, engine::Vec2 max) {
        return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
    }
    static constexpr engine::Vec3 Clamp(engine::Vec3 v, engine::Vec3 min, engine::Vec3 max) {
        return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
    }
    static constexpr engine::Vec2 ToV2(engine::Vec3 v) { return v.XY(); }
    static constexpr engine::Vec3 ToV3(engine::Vec2 v) { return {v.x, v.y, 0}; }
};

}  // namespace hm

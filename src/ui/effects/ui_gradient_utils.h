#pragma once

// The maths of the gradient effects: a direction from an angle, a map from a rectangle's local
// positions to gradient space (the position rotated about the rectangle's centre, 0..1 across
// it), and colour interpolation between two or four corners.

#include <array>

#include "engine/base/math.h"
#include "engine/ui/mesh.h"

namespace hm {

struct UIGradientUtils {
    struct Matrix2x3 {
        float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0;
        engine::Vec2 operator*(engine::Vec2 p) const {
            return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
        }
    };

    // The unit-square corners of one character quad: top-left, top-right, bottom-right,
    // bottom-left, as text lays its vertices out.
    static constexpr std::array<engine::Vec2, 4> ms_verticesPositions{
        engine::Vec2{0, 1}, engine::Vec2{1, 1}, engine::Vec2{1, 0}, engine::Vec2{0, 0}};
    static const std::array<engine::Vec2, 4>& VerticePositions() { return ms_verticesPositions; }

    static engine::Vec2 RotationDir(float angleDegrees);
    static engine::Vec2 CompensateAspectRatio(const engine::Rect& rect, engine::Vec2 direction);
    static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, engine::Vec2 direction);
    static engine::Color Bilerp(engine::Color a1, engine::Color a2, engine::Color b1,
                                engine::Color b2, engine::Vec2 t);
    static float InverseLerp(float a, float b, float v);
    // Unclamped, every attribute of the vertex.
    static engine::UIVertex Lerp(const engine::UIVertex& a, const engine::UIVertex& b, float t);

    // A vertex colour times a tint, back in 8-bit channels with halves to the even neighbour.
    static engine::Color32 Multiply(engine::Color32 color, engine::Color tint);
};

}  // namespace hm

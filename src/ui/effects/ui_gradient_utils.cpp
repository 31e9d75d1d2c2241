/*
 * Pure functions without state. The usual path is RotationDir, optionally CompensateAspectRatio,
 * then LocalPositionMatrix, whose result is applied to each vertex position; the colour found
 * there goes through Multiply.
 */
#include "ui/effects/ui_gradient_utils.h"

#include <cmath>
#include <numbers>

namespace hm {

engine::Vec2 UIGradientUtils::RotationDir(float angleDegrees) {
    float radians = angleDegrees * std::numbers::pi_v<float> / 180.f;
    return {std::cos(radians), std::sin(radians)};
}

engine::Vec2 UIGradientUtils::CompensateAspectRatio(const engine::Rect& rect,
                                                    engine::Vec2 direction) {
    if (rect.width == 0) return {};
    // For a 200 by 100 rectangle, 45 degrees turns from {0.71, 0.71} into {0.35, 0.71}, then about
    // {0.45, 0.89} at unit length. A zero direction, returned where there is nothing to normalise,
    // makes LocalPositionMatrix map every point to 0.5.
    engine::Vec2 v{direction.x * rect.height / rect.width, direction.y};
    float length = v.Length();
    if (length <= 0.00001f) return {};
    return v / length;
}

UIGradientUtils::Matrix2x3 UIGradientUtils::LocalPositionMatrix(const engine::Rect& rect,
                                                                engine::Vec2 direction) {
    float c = direction.x, s = direction.y;
    float w = rect.width, h = rect.height;
    // A rectangle without area has no inside to spread a gradient over.
    if (w == 0 || h == 0) return {0, 0, 0.5f, 0, 0, 0.5f};
    // ax and ay are the rectangle's centre in units of its size. The offsets subtract the rotated
    // centre and add 0.5, so the centre lands on {0.5, 0.5} at any angle. The m01 term is stored
    // positive because the matrix's operator subtracts it.
    float ax = rect.x / w + 0.5f, ay = rect.y / h + 0.5f;
    return {c / w, s / h, -(c * ax - s * ay - 0.5f), s / w, c / h, -(s * ax + c * ay - 0.5f)};
}

engine::Color UIGradientUtils::Bilerp(engine::Color a1, engine::Color a2, engine::Color b1,
                                      engine::Color b2, engine::Vec2 t) {
    // The a pair is blended along x at y 0 and the b pair at y 1, so t {0, 1} gives b1.
    return engine::Color::Lerp(engine::Color::Lerp(a1, a2, t.x), engine::Color::Lerp(b1, b2, t.x),
                               t.y);
}

float UIGradientUtils::InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Values outside the ends are not clamped: 25 between 10 and
    // 20 gives 1.5.
    return a == b ? 0 : (v - a) / (b - a);
}

engine::UIVertex UIGradientUtils::Lerp(const engine::UIVertex& a, const engine::UIVertex& b,
                                       float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return engine::Lerp(static_cast<float>(x), static_cast<float>(y), t) / 255.f;
    };
    engine::Color color{channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
                        channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)};
    return {engine::Vec2::Lerp(a.position, b.position, t), engine::Color32::From(color),
            engine::Vec2::Lerp(a.uv, b.uv, t)};
}

engine::Color32 UIGradientUtils::Multiply(engine::Color32 color, engine::Color tint) {
    // A white vertex takes the tint itself, and a channel of 200 under a tint of 0.5 becomes 100.
    // Alpha is multiplied too.
    engine::Color own{color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
    return engine::Color32::From(own * tint);
}

}  // namespace hm

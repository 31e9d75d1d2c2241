/*
 * Maps linear progress to eased progress with one formula per Ease value. Evaluate clamps its
 * input, answers both ends exactly and then picks the formula. The in-out cases written in two
 * pieces switch at 0.5, where both pieces give 0.5, and the bounce cases are all built from
 * OutBounce by flipping and halving it.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

float OutBounce(float t) {
    // n equals d squared, so the first arc, n * t * t, reaches exactly 1 at t = 1 / d.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Moves t to the middle of the second arc. At its edges the offset is 0.5 / d, which adds
        // 0.25 to the low point of 0.75 and meets the neighbouring arcs at 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a power curve.
float InOutPower(float t, float power) {
    // For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75 gives 1 - 0.125 / 2 =
    // 0.9375, the mirror image.
    return t < 0.5f ? std::pow(2, power - 1) * std::pow(t, power)
                    : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // The exact ends, so that a finished tween lands on its end value whatever the curve.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4.f);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 this would give 2 to the power -10, about 0.001, which is why the early
            // return for 0 matters.
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The clamp above keeps the value under the root from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // The squared term wins early on, so the curve first dips below zero: about -0.1 at t
            // = 0.4.
            return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            // InBack turned around, with u running from -1 to 0; t = 0.6 gives about 1.1.
            return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BackOvershoot * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            // The offset 10.75 makes the sine -1 at t = 1, so the wave arrives at 1.
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * Pi / 4.5f;
            // At t = 0.5 the sine's angle is -1.125 * c, a quarter turn back, so both halves meet
            // at 0.5.
            return t < 0.5f
                       ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                       : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 the first half takes OutBounce(0.5) = 0.765625 and gives about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

}  // namespace engine

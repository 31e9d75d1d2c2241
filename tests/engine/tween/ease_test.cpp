#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        SCOPED_TRACE(ease);
        EXPECT_EQ(Evaluate(static_cast<Ease>(ease), 0), 0);
        EXPECT_EQ(Evaluate(static_cast<Ease>(ease), 1), 1);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(Evaluate(static_cast<Ease>(ease), -0.5f), 0);
        EXPECT_EQ(Evaluate(static_cast<Ease>(ease), 1.5f), 1);
    }
}

TEST(EaseTest, PointsOnTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        // The back curves dip below the start and overshoot the end.
        {Ease::InBack, 0.3f, -0.08020f},
        {Ease::OutBack, 0.7f, 1.08020f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
}

}  // namespace
}  // namespace engine

#include "ui/effects/ui_gradient.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"
#include "support/engine/step_frames.h"
#include "ui/effects/ui_gradient_utils.h"

namespace hm {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vec2;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};

// One quad over the rectangle, in its own colour.
class Panel : public engine::ComponentBase<Panel, engine::Graphic> {
protected:
    void PopulateMesh(engine::Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), Color32::From(GetColor()));
    }
};

// Two character quads side by side, their vertices in the order text lays them out.
class TwoLetters : public engine::ComponentBase<TwoLetters, engine::Graphic> {
protected:
    void PopulateMesh(engine::Mesh& mesh) override {
        Color32 white;
        for (float x : {0.f, 30.f})
            mesh.AddQuad({{x, 20}, white, {}}, {{x + 20, 20}, white, {}}, {{x + 20, 0}, white, {}},
                         {{x, 0}, white, {}});
    }
};

class GradientTest : public ::testing::Test {
protected:
    // A panel of 200 by 100 around its pivot, so its rectangle starts at (-100, -50).
    template <typename Effect>
    Effect& MakePanel() {
        engine::Node& node = runtime.Scenes().PersistentScene().CreateRoot("Panel");
        node.Transform().SetSizeDelta({200, 100});
        graphic = &node.AddComponent<Panel>();
        return node.AddComponent<Effect>();
    }
    // The drawn colour at each corner of the panel.
    std::map<std::pair<float, float>, Color32> Corners() {
        std::map<std::pair<float, float>, Color32> corners;
        for (const engine::UIVertex& v : graphic->GetMesh().vertices)
            corners[{v.position.x, v.position.y}] = v.color;
        return corners;
    }
    Color32 At(float x, float y) { return Corners().at({x, y}); }

    engine::HeadlessHost host{{.width = 1080, .height = 1920}};
    engine::Runtime runtime{host, {}};
    engine::Graphic* graphic = nullptr;
};

TEST_F(GradientTest, TwoColoursAlongAnAngle) {
    auto& gradient = MakePanel<UIGradient>();
    graphic->SetColor(Color::Rgba8(128, 200, 255));
    EXPECT_EQ(At(-100, 50), Color32::From(Color::Rgba8(128, 200, 255)));  // white changes nothing

    graphic->SetColor(Color::White());
    gradient.m_color1 = kRed;
    gradient.m_color2 = kBlue;
    struct Case {
        float angle;
        Color bottomLeft, topLeft, topRight, bottomRight;
    };
    const Color kMix{0.5f, 0, 0.5f, 1};
    const Case cases[] = {
        {0, kBlue, kRed, kRed, kBlue},   // up: the second colour at the bottom
        {90, kBlue, kBlue, kRed, kRed},  // right: the second colour on the left
        {180, kRed, kBlue, kBlue, kRed},
        {45, kBlue, kMix, kRed, kMix},  // the diagonal of a square gradient space
    };
    for (const Case& c : cases) {
        gradient.m_angle = c.angle;
        graphic->SetVerticesDirty();
        EXPECT_EQ(At(-100, -50), Color32::From(c.bottomLeft)) << c.angle;
        EXPECT_EQ(At(-100, 50), Color32::From(c.topLeft)) << c.angle;
        EXPECT_EQ(At(100, 50), Color32::From(c.topRight)) << c.angle;
        EXPECT_EQ(At(100, -50), Color32::From(c.bottomRight)) << c.angle;
    }

    // Disabled, it leaves the mesh alone.
    gradient.SetEnabled(false);
    EXPECT_EQ(At(100, 50), (Color32{255, 255, 255, 255}));
}

TEST_F(GradientTest, AnglesInTheRectanglesOwnProportions) {
    Vec2 dir =
        UIGradientUtils::CompensateAspectRatio({0, 0, 200, 100}, UIGradientUtils::RotationDir(45));
    EXPECT_NEAR(dir.x, 0.447f, 0.001f);
    EXPECT_NEAR(dir.y, 0.894f, 0.001f);
    EXPECT_EQ(UIGradientUtils::CompensateAspectRatio({0, 0, 200, 100}, {0, 0}), (Vec2{}));

    auto& gradient = MakePanel<UIGradient>();
    gradient.m_color1 = kRed;
    gradient.m_color2 = kBlue;
    gradient.m_angle = 45;
    gradient.m_ignoreRatio = false;
    graphic->SetVerticesDirty();
    // With (c, s) = (0.447, 0.894) the top-left corner lies at t = 0.5 + s * -0.5 + c * 0.5,
    // about 0.28 of the way from the second colour; a square gradient space would put it at
    // the middle.
    Color32 topLeft = At(-100, 50);
    EXPECT_NEAR(topLeft.r, 0.2764f * 255, 1);
    EXPECT_NEAR(topLeft.b, 0.7236f * 255, 1);
}

TEST_F(GradientTest, FourCornerColours) {
    auto& gradient = MakePanel<UICornersGradient>();
    gradient.m_bottomLeftColor = kRed;
    gradient.m_bottomRightColor = kGreen;
    gradient.m_topLeftColor = kBlue;
    gradient.m_topRightColor = kBlack;
    graphic->SetVerticesDirty();
    EXPECT_EQ(At(-100, -50), Color32::From(kRed));
    EXPECT_EQ(At(100, -50), Color32::From(kGreen));
    EXPECT_EQ(At(-100, 50), Color32::From(kBlue));
    EXPECT_EQ(At(100, 50), Color32::From(kBlack));
}

TEST_F(GradientTest, EveryCharacterGetsTheWholeGradient) {
    engine::Node& node = runtime.Scenes().PersistentScene().CreateRoot("Title");
    auto& letters = node.AddComponent<TwoLetters>();
    auto& twoColours = node.AddComponent<UITextGradient>();
    twoColours.m_color1 = kRed;
    twoColours.m_color2 = kBlue;
    auto& corners = node.AddComponent<UITextCornersGradient>();
    corners.m_topLeftColor = {1, 1, 1, 0.5f};  // halves the top-left alpha of each letter

    const engine::Mesh& mesh = letters.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 8u);
    const Color32 expected[] = {
        {255, 0, 0, 128}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(mesh.vertices[i].color, expected[i % 4]) << i;
}

TEST(GradientUtils, MatrixRotatesAboutTheCentreAndColoursRoundHalvesToEven) {
    // (u, v) of the rectangle's points, rotated by 90 degrees about its centre.
    engine::Rect rect{-100, -50, 200, 100};
    UIGradientUtils::Matrix2x3 m = UIGradientUtils::LocalPositionMatrix(rect, {0, 1});
    struct Case {
        Vec2 point, mapped;
    };
    const Case cases[] = {{{-100, -50}, {1, 0}}, {{100, 50}, {0, 1}}, {{0, 0}, {0.5f, 0.5f}}};
    for (const Case& c : cases) {
        Vec2 got = m * c.point;
        EXPECT_NEAR(got.x, c.mapped.x, 1e-6) << c.point.x;
        EXPECT_NEAR(got.y, c.mapped.y, 1e-6) << c.point.x;
    }
    EXPECT_EQ(UIGradientUtils::Multiply({3, 5, 255, 255}, {0.5f, 0.5f, 0.5f, 1}),
              (Color32{2, 2, 128, 255}));
    EXPECT_EQ(UIGradientUtils::Bilerp(kRed, kGreen, kBlue, kBlack, {2, 0}),
              (Color{-1, 2, 0, 1}));  // unclamped
    EXPECT_EQ(UIGradientUtils::InverseLerp(3, 3, 7), 0);
    EXPECT_EQ(UIGradientUtils::InverseLerp(2, 6, 5), 0.75f);
}

TEST_F(GradientTest, SetDirtyRebuildsItsGraphicEveryFrame) {
    engine::Node& node = runtime.Scenes().PersistentScene().CreateRoot("Shimmer");
    auto& panel = node.AddComponent<Panel>();
    node.AddComponent<SetDirty>().m_graphic = &panel;
    panel.GetMesh();
    std::uint64_t before = panel.Version();
    engine::StepFrames(host, runtime, 3, std::chrono::milliseconds(16));
    EXPECT_EQ(panel.Version(), before + 3);
}

}  // namespace
}  // namespace hm

/*
 * Checks the helpers for tweens, rectangles, images, colours and vectors against worked results.
 * Tween tests start tweens of 0.2 s, step the host and runtime past their end and read the final
 * values. The remaining tests read their results straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tween_system.h"
#include "ui/effects/rect_extensions.h"
#include "ui/effects/tween_helpers.h"
#include "ui/effects/vector_extension.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using engine::Vec3;

class UiExtensionsTest : public ::testing::Test {
protected:
    // The tween system goes in before any test body can start a tween. Both host and runtime are
    // complete by now, although they are declared further down.
    UiExtensionsTest() { engine::TweenSystem::Install(runtime); }
    void Wait(std::chrono::milliseconds total) {
        // Time moves in whole 20 ms frames, so a total is rounded up: 300 ms takes 15 frames and
        // 310 ms would take 16. The clock advances before the frame that is to see the new time.
        for (auto passed = 0ms; passed < total; passed += 20ms) {
            host.Advance(20ms);
            runtime.Frame();
        }
    }
    engine::Node& Root(std::string name) {
        return runtime.Scenes().PersistentScene().CreateRoot(std::move(name));
    }

    // The runtime is constructed from the host, so the host must be declared first. It is then
    // built first and destroyed last.
    engine::HeadlessHost host{{.width = 1080, .height = 1920}};
    engine::Runtime runtime{host, {}};
};

TEST_F(UiExtensionsTest, FadesChangeOnlyAlphaAndKeepVolumeInRange) {
    // A null image yields an invalid handle, not a crash. The cast gives the null pointer a type,
    // so the Image overload is chosen.
    EXPECT_FALSE(TweenHelpers::Fade(static_cast<engine::Image*>(nullptr), 0.5f, 0.2s).Valid());

    engine::Node& node = Root("Dim");
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& label = node.AddChild("Label").AddComponent<engine::Text>();
    auto& music = node.AddComponent<engine::AudioSource>();
    auto& sound = node.AddChild("Sound").AddComponent<engine::AudioSource>();
    sound.SetVolume(0.5f);
    EXPECT_TRUE(TweenHelpers::Fade(&image, 0.4f, 0.2s).Valid());
    TweenHelpers::Fade(label, 0, 0.2s);
    // The targets 1.7 and -3 lie outside the range of a volume, and the fades end at 1 and 0.
    TweenHelpers::Fade(music, 1.7f, 0.2s);
    TweenHelpers::Fade(sound, -3, 0.2s);
    music.SetVolume(0.3f);  // the fade goes on from where it began, as it was made
    Wait(300ms);
    // Alpha is set to 1 on the copy so that this line compares just red, green and blue. The faded
    // alpha is checked on its own below.
    EXPECT_EQ(image.GetColor().WithAlpha(1), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(image.Alpha(), 0.4f);
    EXPECT_EQ(label.Alpha(), 0);
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_EQ(sound.Volume(), 0);
}

TEST_F(UiExtensionsTest, RectangleTweensEndWhereAsked) {
    engine::Node& node = Root("Panel");
    engine::RectTransform& rect = node.Transform();
    rect.SetAnchoredPosition({10, 20});
    // Two tweens run on one rectangle at once without disturbing each other, and MoveX leaves y at
    // 20.
    TweenHelpers::MoveX(rect, 300, 0.2s);
    TweenHelpers::Size(rect, {400, 50}, 0.2s);
    Wait(300ms);
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{300, 20}));
    EXPECT_EQ(rect.SizeDelta(), (Vec2{400, 50}));
    TweenHelpers::Move(rect, {-5, -6}, 0.2s);
    Wait(300ms);
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{-5, -6}));
}

TEST_F(UiExtensionsTest, RectangleHelpers) {
    engine::Node& parent = Root("Screen");
    parent.Transform().Place({0.5f, 0.5f}, {600, 400}, {100, 0});  // centre at (640, 960)
    parent.Transform().SetLocalScale({2, 2});
    engine::Node& child = parent.AddChild("Popup");
    child.Transform().Place({0.5f, 0.5f}, {100, 50}, {0, 0});
    child.Transform().SetLocalScale({0.5f, 0.5f});

    // Bottom-left corner, own size times the world scale of 2 times 0.5.
    engine::Rect world = RectExtensions::GetWorldRect(child.Transform());
    // The world size is 100 by 50, since the scales cancel out. Half of it taken from the centre
    // gives 640 - 50 = 590 and 960 - 25 = 935.
    EXPECT_EQ(world, (engine::Rect{590, 935, 100, 50}));

    RectExtensions::SetTopAnchor(child.Transform());
    EXPECT_EQ(child.Transform().AnchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(child.Transform().AnchorMax(), (Vec2{0, 1}));
    EXPECT_EQ(child.Transform().Pivot(), (Vec2{0, 1}));
    // Moving the anchors and the pivot to the top-left corner must not resize the child.
    EXPECT_EQ(child.Transform().Size(), (Vec2{100, 50}));

    RectExtensions::StretchToParentSize(child.Transform());
    EXPECT_EQ(child.Transform().AnchoredPosition(), (Vec2{640, 960}));
    EXPECT_EQ(child.Transform().AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(child.Transform().AnchorMax(), (Vec2{1, 1}));
    // With the anchors on opposite corners of the parent, a zero size delta means exactly the
    // parent's size. The child's scale of 0.5 has to go back to 1 as well, or it would cover half
    // of each side.
    EXPECT_EQ(child.Transform().SizeDelta(), (Vec2{}));
    EXPECT_EQ(child.Transform().LocalScale(), (Vec2{1, 1}));

    engine::Node& other = Root("Other");
    other.Transform().Place({0.5f, 0.5f}, {300, 200});
    // This moves the child from Screen to Other and gives its size delta Other's size, where the
    // plain stretch left zero.
    RectExtensions::SetAndStretchToParentSize(child.Transform(), other.Transform());
    EXPECT_EQ(child.Parent(), &other);
    EXPECT_EQ(child.Transform().SizeDelta(), (Vec2{300, 200}));
    EXPECT_EQ(child.Transform().LocalScale(), (Vec2{1, 1}));

    auto& image = other.AddComponent<engine::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 1});
    ImageExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.GetColor(), (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    EXPECT_EQ(ColorExtensions::A({0.1f, 0.2f, 0.3f, 1}, 0), (engine::Color{0.1f, 0.2f, 0.3f, 0}));
}

TEST(VectorExtensionRule, ClampsEachComponentTestingTheMinimumFirst) {
    struct Case {
        Vec3 value, min, max, clamped;
    };
    // The second row shows that a value equal to a bound is kept. In the last row x = 0 becomes 2
    // and stays there although the maximum is 1, so just one bound is applied to a component;
    // applying both in turn would give 1.
    const Case cases[] = {
        {{1.5f, 0.2f, 9}, {1, 1, 1}, {3, 3, 3}, {1.5f, 1, 3}},
        {{1, 3, 2}, {1, 1, 1}, {3, 3, 3}, {1, 3, 2}},
        // With the minimum above the maximum: below it gives it, above both gives the maximum.
        {{0, 5, 2.5f}, {2, 4, 2}, {1, 1, 3}, {2, 1, 2.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VectorExtension::Clamp(c.value, c.min, c.max), c.clamped);
        // The two-component overload must agree with the first two components of the other one.
        EXPECT_EQ(VectorExtension::Clamp(c.value.XY(), c.min.XY(), c.max.XY()), c.clamped.XY());
    }
    EXPECT_EQ(VectorExtension::ToV3({1, 2}), (Vec3{1, 2, 0}));
    EXPECT_EQ(VectorExtension::ToV2({1, 2, 3}), (Vec2{1, 2}));
}

}  // namespace
}  // namespace hm

/*
 * Sets a size and a safe area on a headless 1080x1920 host, then checks what ScreenUtility reports
 * and how the fitting components move their panels. Values pass from the host into ScreenUtility
 * when a frame is stepped, and from there into the components. The tests therefore set the host
 * first, call Init, step a frame and add the fitting component last. Once a size has been read, a
 * new safe area is picked up together with a new size and not by itself.
 */
#include "ui/layout/screen_utility.h"

#include <vector>

#include "ui/layout/background_safe_area.h"
#include "ui/layout/bottom_safe_area_fitter.h"
#include "ui/layout/layout_fixture.h"
#include "ui/layout/safe_area.h"

namespace hm {
namespace {

using namespace testing;

// A phone with a notch of 80 pixels at the top and a home bar of 60 at the bottom.
constexpr engine::Rect kNotched{0, 60, 1080, 1780};

class ScreenUtilityTest : public LayoutTest {
protected:
    std::vector<ScreenResolution> heard;
    // The callback writes into this fixture, so the subscription must not outlive the test that
    // holds it.
    engine::Subscription Listen() {
        return ScreenUtility::ResolutionChanged().Subscribe(
            [this](ScreenResolution r) { heard.push_back(r); });
    }
};

TEST_F(ScreenUtilityTest, AnnouncesTheSizeOnTheFirstFrameAndOnEveryChangeOfSize) {
    EXPECT_EQ(ScreenUtility::SafeArea(), (engine::Rect{0, 0, 0, 0}));
    host.SetSafeArea(kNotched);
    ScreenUtility::Init();
    // Init does not read the notch already set on the host: until a frame has run, the safe area
    // is the whole screen.
    EXPECT_EQ(ScreenUtility::SafeArea(), (engine::Rect{0, 0, 1080, 1920}));
    auto s = Listen();

    Frames(2);
    // Two frames bring one announcement, since the second frame finds the same size.
    EXPECT_EQ(heard, (std::vector<ScreenResolution>{{1080, 1920, 0}}));
    EXPECT_EQ(ScreenUtility::SafeArea(), kNotched);

    // A safe area that changes alone goes unnoticed; a new size is told.
    host.SetSafeArea({0, 0, 1080, 1900});
    Frames(1);
    EXPECT_EQ(ScreenUtility::SafeArea(), kNotched);
    host.Resize(720, 960);
    // Set before the frame is stepped, because the safe area is read again in the frame that
    // notices the new size.
    host.SetSafeArea({0, 0, 720, 960});
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), (ScreenResolution{720, 960, 0}));
    EXPECT_EQ(ScreenUtility::Resolution(), (ScreenResolution{720, 960, 0}));
    EXPECT_EQ(ScreenUtility::SafeArea(), (engine::Rect{0, 0, 720, 960}));
}

TEST_F(ScreenUtilityTest, SafeAreaCornersAreFractionsOfTheScreen) {
    host.SetSafeArea({100, 60, 880, 1780});
    ScreenUtility::Init();
    Frames(1);
    Corners corners = ScreenUtility::SafeAreaCorners();
    // Edges are divided by the screen size, with y counted from the bottom: the right edge is (100
    // + 880) / 1080 and the upper one (60 + 1780) / 1920.
    EXPECT_FLOAT_EQ(corners.BottomLeft.x, 100.f / 1080);
    EXPECT_FLOAT_EQ(corners.BottomLeft.y, 60.f / 1920);
    EXPECT_FLOAT_EQ(corners.UpperRight.x, 980.f / 1080);
    EXPECT_FLOAT_EQ(corners.UpperRight.y, 1840.f / 1920);
    EXPECT_EQ(corners.UpperRight.z, 0);
}

class SafeAreaTest : public ScreenUtilityTest {
protected:
    // A panel anchored over the middle half of the screen's height, as authored.
    void Start(engine::Rect safeArea) {
        host.SetSafeArea(safeArea);
        ScreenUtility::Init();
        // Without this frame ScreenUtility would still report the whole screen, and the panels
        // would be fitted to that.
        Frames(1);
    }
    SafeArea& Fit(bool conformX, bool conformY, bool ignoreTop, bool ignoreBottom) {
        engine::Node& panel = canvas->AddChild("Panel");
        panel.Transform().SetAnchors({0, 0.25f}, {1, 0.75f});
        // The batch is open while the flags are set and closes on return. The fit has been made by
        // then: callers read the anchors without stepping a frame.
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        auto& fit = panel.AddComponent<SafeArea>();
        fit.ConformX = conformX;
        fit.ConformY = conformY;
        fit._ignoreTop = ignoreTop;
        fit._ignoreBottom = ignoreBottom;
        return fit;
    }
};

TEST_F(SafeAreaTest, FitsThePanelsAnchorsToTheSafeArea) {
    // Side notches of 108 pixels in landscape terms, and bars of 96 at the top and bottom.
    constexpr engine::Rect kSides{108, 96, 864, 1728};
    struct Case {
        bool conformX, conformY, ignoreTop, ignoreBottom;
        engine::Vec2 min, max;
    };
    // With kSides the fitted anchors are 108 / 1080 = 0.1 and 972 / 1080 = 0.9 across, 96 / 1920 =
    // 0.05 and 1824 / 1920 = 0.95 up. An axis that does not conform spans the full 0 to 1, not its
    // authored range, while an ignored edge keeps its authored anchor: 0.75 at the top, 0.25 at
    // the bottom.
    const Case cases[] = {
        {true, true, false, false, {0.1f, 0.05f}, {0.9f, 0.95f}},
        {false, true, false, false, {0, 0.05f}, {1, 0.95f}},
        {true, false, false, false, {0.1f, 0}, {0.9f, 1}},
        {true, true, true, false, {0.1f, 0.05f}, {0.9f, 0.75f}},
        {true, true, false, true, {0.1f, 0.25f}, {0.9f, 0.95f}},
    };
    Start(kSides);
    for (const Case& c : cases) {
        SafeArea& fit = Fit(c.conformX, c.conformY, c.ignoreTop, c.ignoreBottom);
        engine::RectTransform& rect = fit.Transform();
        EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-6);
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-6);
        fit.GetNode().Destroy();
    }
}

TEST_F(SafeAreaTest, RefitsOnlyWhenSomethingChangedAndTellsEachFit) {
    std::vector<engine::RectTransform*> refreshed;
    // Subscribed before Fit, since adding the component already raises the first event.
    auto s =
        SafeArea::Refreshed().Subscribe([&](engine::RectTransform& r) { refreshed.push_back(&r); });
    Start(kNotched);
    SafeArea& fit = Fit(true, true, false, false);
    ASSERT_EQ(refreshed, (std::vector<engine::RectTransform*>{&fit.Transform()}));
    fit.Refresh();
    EXPECT_EQ(refreshed.size(), 1u);

    // A rectangle that would put an anchor below zero leaves the panel as it was.
    fit.ApplySafeArea({-50, 0, 1080, 1920});
    // -50 / 1080 is below zero, so the whole rectangle is refused: the lower anchor stays at 60 /
    // 1920 although the new y of 0 would have been valid.
    EXPECT_NEAR(fit.Transform().AnchorMin().y, 60.f / 1920, 1e-6);
    EXPECT_EQ(fit.Transform().AnchorMin().x, 0);
}

TEST_F(ScreenUtilityTest, BottomPanelGrowsDownOverTheHomeBar) {
    struct Case {
        engine::Rect safeArea;
        engine::Vec2 position, size;
    };
    // The panel grows by the bottom inset and moves down by half of it. Around a centred pivot the
    // top edge then stays put: 200 + 75 = 275 before, 170 + 105 = 275 after. The second case is
    // inset at the top alone, so nothing moves.
    const Case cases[] = {
        {kNotched, {10, 200 - 30}, {300, 150 + 60}},
        {{0, 0, 1080, 1840}, {10, 200}, {300, 150}},
    };
    for (const Case& c : cases) {
        host.SetSafeArea(c.safeArea);
        ScreenUtility::Init();
        Frames(1);
        engine::Node& bar = canvas->AddChild("Bar");
        bar.Transform().SetAnchoredPosition({10, 200});
        bar.Transform().SetSizeDelta({300, 150});
        bar.AddComponent<BottomSafeAreaFitter>();
        EXPECT_EQ(bar.Transform().AnchoredPosition(), c.position);
        EXPECT_EQ(bar.Transform().SizeDelta(), c.size);
        bar.Destroy();
        host.Resize(1081, 1920);  // a new size, so the next frame reads the next safe area
        // This frame takes in the width of 1081, which makes the return to 1080 count as another
        // change when the next case steps its frame.
        Frames(1);
        host.Resize(1080, 1920);
    }
}

TEST_F(SafeAreaTest, BackgroundsReachTheFittedPanel) {
    Start(kNotched);
    SafeArea& panel = Fit(true, true, false, false);
    engine::Node& top = canvas->AddChild("Sky");
    top.Transform().SetAnchors({0, 0.9f}, {1, 1});
    top.AddComponent<BackgroundSafeArea>()._bGType = BackgroundSafeArea::BGType::Top;
    engine::Node& bottom = canvas->AddChild("Grass");
    bottom.Transform().SetAnchors({0, 0}, {1, 0.1f});
    bottom.Transform().SetSizeDelta({0, 10});
    bottom.AddComponent<BackgroundSafeArea>()._bGType = BackgroundSafeArea::BGType::Bottom;

    // Called by hand with an extra of 20. Sky's lower anchor moves from 0.9 up to the panel's top
    // at 1840 / 1920, Grass's upper one from 0.1 down to 60 / 1920, and the extra is added to the
    // height of Grass: 10 + 20 = 30.
    top.GetComponent<BackgroundSafeArea>()->OnRefresh(panel.Transform(), 20);
    bottom.GetComponent<BackgroundSafeArea>()->OnRefresh(panel.Transform(), 20);
    EXPECT_EQ(top.Transform().AnchorMin(), (engine::Vec2{0, panel.Transform().AnchorMax().y}));
    EXPECT_EQ(top.Transform().AnchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(bottom.Transform().AnchorMax(), (engine::Vec2{1, panel.Transform().AnchorMin().y}));
    EXPECT_EQ(bottom.Transform().SizeDelta(), (engine::Vec2{0, 30}));
}

}  // namespace
}  // namespace hm

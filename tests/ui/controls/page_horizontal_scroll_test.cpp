/*
 * Drives a pager of three pages on a headless screen and checks where its content rests, which
 * events it raises and how it moves. The tests build it through MakePager, which also records its
 * Scrolling events, then move it by direct calls, button taps or a drag. Requests are clamped to
 * the existing pages, and an event carries the target page and the page count. Frames are stepped
 * by the tests, so easing can be checked one frame at a time.
 */
#include "ui/controls/page_horizontal_scroll.h"

#include <cmath>
#include <vector>

#include "ui/controls/controls_fixture.h"
#include "ui/controls/page_indicator.h"
#include "ui/controls/ui_button.h"

namespace hm {
namespace {

using namespace testing;
using Args = PageScrollingEventArgs;

// Three pages of 400 by 300 side by side in a view of one page. The content's pivot is its
// left edge at the view's centre, so page i rests at a content position of -(200 + 400 i).
class PagerTest : public ControlsTest {
protected:
    PageHorizontalScroll& MakePager(int startingPage, float decelerationRate = 10) {
        view = &Child(*canvas, "Pages", {400, 300});
        view->AddComponent<Solid>();
        engine::Node& content = view->AddChild("Content");
        content.Transform().Place({0.5f, 0.5f}, {1200, 300}, {}, {0, 0.5f});
        for (int i = 0; i < 3; ++i) {
            engine::Node& page = content.AddChild("Page" + std::to_string(i));
            // Page centres lie 200, 600 and 1000 from the content's left edge, the distances that
            // Resting negates.
            page.Transform().Place({0, 0.5f}, {400, 300}, {200.f + 400.f * i, 0});
        }
        scroll = &view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetVertical(false);
        // The batch stays open until the function returns, so the starting page, the rate and the
        // subscription are in place before the pager's first move, which the first test expects to
        // hear as an event.
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        auto& pager = view->AddComponent<PageHorizontalScroll>();
        pager.StartingPage = startingPage;
        pager.DecelerationRate = decelerationRate;
        heard = pager.Scrolling.Subscribe([this](Args args) { events.push_back(args); });
        return pager;
    }
    static float Resting(int page) { return -(200.f + 400.f * page); }

    engine::Node* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<Args> events;
    // Declared after events, so it is destroyed first and no event can reach a list that is gone.
    std::optional<engine::Subscription> heard;
};

TEST_F(PagerTest, StartsOnItsStartingPageAndClampsEveryMove) {
    // Three pages end at index 2, so a starting page of 5 becomes 2, and a single event reports
    // it.
    PageHorizontalScroll& pager = MakePager(5);
    EXPECT_EQ(pager.Count(), 3);
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(2));
    EXPECT_EQ(events, (std::vector<Args>{{2, 3}}));

    struct Step {
        int request;
        bool withoutAnimation;
        int page;
    };
    const Step steps[] = {{-3, true, 0}, {1, true, 1}, {9, true, 2}, {0, true, 0}};
    for (const Step& step : steps) {
        events.clear();
        pager.MoveToPage(step.request, step.withoutAnimation);
        EXPECT_EQ(pager.CurrentPage(), step.page) << step.request;
        EXPECT_EQ(events, (std::vector<Args>{{step.page, 3}})) << step.request;
        EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(step.page)) << step.request;
    }

    // An animated move tells where it goes at once, before the content arrives.
    events.clear();
    // Both requests end at page 0, where the content already rests, yet each raises its event. One
    // frame is then enough to end the move.
    pager.MoveToPage(-3, false);
    pager.MoveToLeft();
    EXPECT_EQ(events, (std::vector<Args>{{0, 3}, {0, 3}}));
    app.Frames(1);
    EXPECT_FALSE(pager.IsMoving());
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(0));
}

TEST_F(PagerTest, NextButtonTurnsPagesAndStopsAtTheLast) {
    PageHorizontalScroll& pager = MakePager(0);
    PageIndicator* indicator = nullptr;
    engine::Node& dots = Child(*canvas, "Dots", {300, 40}, {0, -300});
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        indicator = &dots.AddComponent<PageIndicator>();
        for (int i = 0; i < 3; ++i) {
            engine::Node& dot = Child(dots, "Dot" + std::to_string(i), {40, 40});
            auto& point = dot.AddComponent<PageIndicatorPoint>();
            point._activeImage = &dot.AddComponent<engine::Image>();
            indicator->_points.emplace_back(&point);
        }
    }
    // As the explainer wires them: the dots follow the pager, the button turns it.
    auto follow =
        pager.Scrolling.Subscribe([&](Args args) { indicator->SetActive(args.Index, true); });
    engine::Node& next = Child(*canvas, "Next", {200, 120}, {0, -500});
    next.AddComponent<Solid>();
    auto turn = next.AddComponent<UIButton>().Click.Subscribe([&] { pager.MoveToRight(); });
    // The pager made its first move before the dots subscribed, so the move is repeated to tell
    // them.
    pager.MoveToPage(pager.StartingPage, true);
    auto dotScale = [&](int i) {
        return dots.Find("Dot" + std::to_string(i))->Transform().LocalScale();
    };

    TapOn(next);
    EXPECT_EQ(events.back(), (Args{1, 3}));
    ASSERT_TRUE(app.WaitUntil([&] { return !pager.IsMoving(); }, 2s));
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(1));
    EXPECT_EQ(dotScale(0), (engine::Vec2{0, 0}));
    EXPECT_EQ(dotScale(1), (engine::Vec2{1, 1}));

    TapOn(next);
    ASSERT_TRUE(app.WaitUntil([&] { return !pager.IsMoving(); }, 2s));
    events.clear();
    TapOn(next);
    // On the last page a further turn asks for index 3, is clamped to 2 and still raises an event.
    EXPECT_EQ(events, (std::vector<Args>{{2, 3}}));
    app.Wait(0.5s);
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(2));
    EXPECT_EQ(dotScale(2), (engine::Vec2{1, 1}));
    EXPECT_EQ(dotScale(1), (engine::Vec2{0, 0}));
}

TEST_F(PagerTest, EasesTowardsThePageAndSnapsOnceClose) {
    PageHorizontalScroll& pager = MakePager(0);
    pager.MoveToPage(1, false);
    app.Frames(1);
    // A sixtieth of a second at a rate of 10 covers a sixth of the way.
    EXPECT_NEAR(pager.ContainerPositionX(), Resting(0) - 400.f / 6, 0.01);
    float previous = pager.ContainerPositionX();
    int frames = 1;
    // The cap of 200 frames makes a pager that never arrives fail below instead of looping for
    // ever.
    while (pager.IsMoving() && frames < 200) {
        app.Frames(1);
        ++frames;
        float x = pager.ContainerPositionX();
        EXPECT_LE(x, previous);  // never back, never past
        EXPECT_GE(x, Resting(1));
        // Five sixths of the distance remain after each frame, so 400 falls to about 10.4 after 20
        // frames and would be 8.7 after 21; that frame must land on the page instead.
        float left = std::abs(x - Resting(1));
        EXPECT_TRUE(left == 0 || left >= 10) << "no frame rests within the snap distance";
        previous = x;
    }
    EXPECT_FALSE(pager.IsMoving());
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(1));
    EXPECT_GT(frames, 10);

    // A rate that covers the whole way in one frame arrives in that frame.
    pager.DecelerationRate = 60;
    pager.MoveToPage(0, false);
    app.Frames(1);
    EXPECT_FALSE(pager.IsMoving());
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(0));
}

TEST_F(PagerTest, TheSnapStopsTheViewsOwnGlide) {
    PageHorizontalScroll& pager = MakePager(1);
    engine::Vec2 centre = CentreOf(*view);
    app.DragFrom(centre, centre + engine::Vec2{150, 0}, 3);  // a flick to the right
    // Without a glide under way the velocity check below would prove nothing.
    ASSERT_NE(scroll->Velocity().x, 0);
    pager.MoveToPage(1, false);
    ASSERT_TRUE(app.WaitUntil([&] { return !pager.IsMoving(); }, 2s));
    EXPECT_EQ(scroll->Velocity(), (engine::Vec2{}));
    // Leftover velocity would carry the content off the page again during these frames.
    app.Frames(30);
    EXPECT_FLOAT_EQ(pager.ContainerPositionX(), Resting(1));
}

TEST_F(PagerTest, NearestPageByRestingPosition) {
    PageHorizontalScroll& pager = MakePager(0);
    struct Case {
        float x;
        int nearest;
    };
    // Halfway between two pages the lower one wins.
    const Case cases[] = {{-200, 0}, {-390, 0}, {-400, 0}, {-410, 1}, {-5000, 2}, {300, 0}};
    for (const Case& c : cases) {
        pager.SetContainerPositionX(c.x);
        EXPECT_EQ(pager.GetNearestPage(), c.nearest) << c.x;
    }
}

}  // namespace
}  // namespace hm

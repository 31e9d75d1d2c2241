#include "engine/ui/controls/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_fixture.h"

namespace engine::testing {
namespace {

// A 400 by 400 viewport at the screen's centre over a 400 by 1200 list whose top starts at the
// viewport's top: the content's anchored y is 200 at the top and 1000 at the bottom.
class ScrollRectTest : public PointerTest {
protected:
    ScrollRectTest() {
        Node& viewport = Panel("Viewport", {400, 400});
        viewport.AddComponent<RectMask2D>();
        content = &Panel(viewport, "Content", {400, 1200});
        content->Transform().SetPivot({0.5f, 1});
        content->Transform().SetAnchoredPosition({0, 200});
        scroll = &viewport.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        listening = scroll->ValueChanged.Subscribe([this](Vec2 at) { changes.push_back(at); });
        Frame();
    }
    float Y() const { return content->Transform().AnchoredPosition().y; }

    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> changes;
    Subscription listening;
};

TEST_F(ScrollRectTest, TheContentFollowsTheFingerAndGlidesOnAfterAFlick) {
    // The drag begins at the first step, 30 pixels on; from there the content follows exactly.
    Swipe(At({0, 0}), At({0, 150}), 5, 0, false);
    EXPECT_FLOAT_EQ(Y(), 200 + 120);
    EXPECT_TRUE(scroll->IsDragging());
    Up(0, At({0, 150}));
    Frame();
    float released = Y();
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 500);
    // Gliding: the content moves on ever more slowly, and comes to rest.
    float previous = released;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_GE(Y(), previous);
        EXPECT_LE(scroll->Velocity().y, speed);
        previous = Y();
        speed = scroll->Velocity().y;
    }
    EXPECT_GT(Y(), released + 100);
    Frames(300);
    EXPECT_EQ(scroll->Velocity(), (Vec2{}));
    float rest = Y();
    Frames(10);
    EXPECT_EQ(Y(), rest);
    EXPECT_LT(rest, 1000);

    // Without inertia the content stops where the finger left it.
    scroll->SetInertia(false);
    Swipe(At({0, 0}), At({0, -150}), 5);
    float stopped = Y();
    Frames(20);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, PulledPastItsEdgeTheContentStretchesAndSpringsBack) {
    Swipe(At({0, 0}), At({0, -300}), 6, 0, false);
    // The finger moved 250 pixels after the drag began; the content, held back, less.
    float pulled = 200 - Y();
    EXPECT_GT(pulled, 50);
    EXPECT_LT(pulled, 200);
    Up(0, At({0, -300}));
    Frame();
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        EXPECT_LE(Y(), 200.001f);                   // never past the edge the other way
        if (frame == 30) EXPECT_NEAR(Y(), 200, 1);  // about half a second
    }
    EXPECT_NEAR(Y(), 200, 0.01);
    EXPECT_EQ(scroll->Velocity(), (Vec2{}));

    // Clamped, the content cannot be pulled past its edge at all.
    scroll->SetMovementType(MovementType::Clamped);
    Swipe(At({0, 0}), At({0, -300}), 6, 0, false);
    EXPECT_FLOAT_EQ(Y(), 200);
    Up(0, At({0, -300}));
    Frame();
}

TEST_F(ScrollRectTest, OneFingerLeadsAndTheOtherTakesOverWhenItLifts) {
    scroll->SetInertia(false);
    scroll->SetVerticalNormalizedPosition(0.5f);  // anchored y 600, room both ways
    Down(0, At({-100, 0}));
    Frame();
    Move(0, At({-100, 50}));
    Frame();
    Down(1, At({100, 0}));
    Frame();
    // The second finger moves the other way; only the first one's movement counts.
    Move(0, At({-100, 100}));
    Move(1, At({100, -100}));
    Frame();
    EXPECT_FLOAT_EQ(Y(), 600 + 50);
    Up(0, At({-100, 100}));
    Frame();
    Move(1, At({100, -60}));
    Frame();
    Move(1, At({100, -20}));
    Frame();
    // The second finger took over where the content was: its first step after the takeover
    // is not a jump, its second moves the content by 40.
    EXPECT_FLOAT_EQ(Y(), 650 + 40);
    Up(1, At({100, -20}));
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, TheNormalisedPositionReadsBackWhatWasSet) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    for (float value : {0.f, 0.25f, 0.5f, 1.f}) {
        SCOPED_TRACE(value);
        scroll->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), value, 1e-4);
        EXPECT_NEAR(Y(), 200 + (1 - value) * 800, 1e-3);
    }
    changes.clear();
    scroll->SetNormalizedPosition({0.5f, 0.75f});
    Frame();
    // The content is no wider than the view: horizontally there is nowhere to go.
    EXPECT_EQ(changes, (std::vector<Vec2>{{0, 0.75f}}));
    Frame();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndTheViewportClipsTaps) {
    host.Inject(WheelEvent{At({0, 0}), -2});
    Frame();
    EXPECT_FLOAT_EQ(Y(), 200 + 2 * scroll->ScrollSensitivity());

    // A button on the part of the list below the viewport cannot be tapped through the mask.
    int clicks = 0;
    Node& item = Panel(*content, "Item", {300, 100});
    item.Transform().Place({0.5f, 1}, {300, 100}, {0, -900});
    Subscription clicked = item.AddComponent<Button>().Click.Subscribe([&] { ++clicks; });
    Frame();
    Vec2 where = item.Transform().Position();
    ASSERT_LT(where.y, 960 - 200);
    Tap(where);
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    Tap(item.Transform().Position());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives buttons, toggles and sliders with simulated fingers and checks their state, their events
 * and what is drawn. Tests build controls from panels, send pointer events with Down, Move, Up or
 * Tap, and run frames so that the controls can respond before anything is read. Listeners count
 * clicks or collect changed values, and the subscriptions must stay alive for as long as those
 * events are expected.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/pointer_fixture.h"

namespace engine::testing {
namespace {

// A button that also counts the presses it is told of.
class CountingButton : public ComponentBase<CountingButton, Button> {
public:
    // Shows that a press reached the button even when no click follows.
    int downs = 0;
    void OnPointerDown(PointerEventData& data) override {
        ++downs;
        // The base class still has to see the press, or the button would never become pressed or
        // click.
        Button::OnPointerDown(data);
    }
};

class ControlsTest : public PointerTest {
protected:
    CountingButton& MakeButton(std::string name, Vec2 offset, int& clicks) {
        Node& node = Panel(std::move(name), {300, 150}, offset);
        auto& button = node.AddComponent<CountingButton>();
        // The counter is captured by reference, so it must be alive whenever the button clicks.
        subscriptions += button.Click.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    // Reads the first vertex of the last frame, so it speaks for the button only while that is the
    // first thing drawn. With nothing drawn, at() throws.
    std::uint8_t DrawnRed() { return host.Recorder().LastFrame().vertices.at(0).color.r; }

    Subscriptions subscriptions;
};

TEST_F(ControlsTest, AButtonGivesUnderTheFingerAndClicksOnRelease) {
    int clicks = 0;
    CountingButton& button = MakeButton("Button", {}, clicks);
    Node& node = button.GetNode();
    Frame();
    EXPECT_EQ(DrawnRed(), 255);

    Down(0, At({0, 0}));
    // Several frames let the scale and tint settle before they are compared exactly.
    Frames(8);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(node.Transform().LocalScale(), (Vec2{0.95f, 0.95f}));
    EXPECT_EQ(DrawnRed(), 200);  // the pressed tint, drawn over the graphic's own white
    EXPECT_EQ(button.TargetGraphic()->GetColor(), Color::White());
    Up(0, At({0, 0}));
    Frames(8);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(node.Transform().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(DrawnRed(), 255);

    // The finger slides off: the button lets go, and lifting the finger there is no click.
    Down(0, At({0, 0}));
    Frame();
    // The button is 150 high and reaches 75 from its centre, so 400 is far outside it.
    Move(0, At({0, 400}));
    Frames(8);
    EXPECT_FALSE(button.IsPressed());
    Up(0, At({0, 400}));
    Frame();
    EXPECT_EQ(clicks, 1);

    // Clicks without any pointer involved.
    button.Submit();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonUnderALockedCanvasGroupHearsTheTapButDoesNotClick) {
    int clicks = 0;
    CountingButton& button = MakeButton("Button", {}, clicks);
    // The group sits on the canvas, above the button, so the lock has to reach it from a parent.
    auto& group = canvas->GetNode().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Frames(8);
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(DrawnRed(), 200);
    Tap(At({0, 0}));
    button.Submit();
    // The tap is delivered to the locked button, but neither it nor Submit makes a click.
    EXPECT_EQ(button.downs, 1);
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    Frame();
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TwoFingersPressTwoButtonsAtOnce) {
    int leftClicks = 0, rightClicks = 0;
    CountingButton& left = MakeButton("Left", {-250, 0}, leftClicks);
    CountingButton& right = MakeButton("Right", {250, 0}, rightClicks);
    Frame();
    Down(0, At({-250, 0}));
    Down(1, At({250, 0}));
    Frame();
    EXPECT_TRUE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    // The second finger lifts first. Only its own button may click, while the other stays pressed
    // under the first finger.
    Up(1, At({250, 0}));
    Frame();
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    EXPECT_TRUE(left.IsPressed());
    EXPECT_FALSE(right.IsPressed());
    Up(0, At({-250, 0}));
    Frame();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
    Node& node = Panel("Toggle", {150, 150});
    Node& mark = Panel(node, "Mark", {100, 100});
    // The mark lies over the toggle's centre, and without this it would be the graphic that the
    // tap hits.
    mark.GetComponent<Solid>()->SetRaycastTarget(false);
    auto& toggle = node.AddComponent<Toggle>();
    toggle.SetGraphic(mark.GetComponent<Solid>());
    std::vector<bool> changes;
    Subscription listening = toggle.ValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Frame();
    // The mark is hidden by a tint with zero alpha; its node stays in place.
    EXPECT_EQ(mark.GetComponent<Solid>()->Tint().a, 0);

    Tap(At({0, 0}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(mark.GetComponent<Solid>()->Tint().a, 1);
    // The toggle is already on, so this raises no event, and the next call changes it silently.
    // With the tap on the locked toggle ignored as well, the first tap leaves the only recorded
    // change.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(mark.GetComponent<Solid>()->Tint().a, 0);
    toggle.SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(ControlsTest, ACopiedButtonTintsItsOwnGraphicAndStartsWithoutListeners) {
    int clicks = 0;
    CountingButton& original = MakeButton("Original", {0, -300}, clicks);
    Frame();
    Node& copy = original.GetNode().CloneUnder(canvas->GetNode());
    copy.Transform().SetAnchoredPosition({0, 300});
    auto* button = copy.GetComponent<CountingButton>();
    ASSERT_NE(button, nullptr);
    // The copy must point at the graphic on its own node; otherwise pressing it would tint the
    // original.
    EXPECT_EQ(button->TargetGraphic(), copy.GetComponent<Solid>());
    int copyClicks = 0;
    Subscription listening = button->Click.Subscribe([&] { ++copyClicks; });
    Frame();
    Down(0, At({0, 300}));
    Frames(8);
    EXPECT_EQ(copy.GetComponent<Solid>()->Tint(), button->Colors().pressed);
    EXPECT_EQ(original.TargetGraphic()->Tint(), Color::White());
    Up(0, At({0, 300}));
    Frame();
    EXPECT_EQ(copyClicks, 1);
    // The original's listener did not come along with the copy, so its counter stays at zero.
    EXPECT_EQ(clicks, 0);
}

// Builds a slider 500 long from 0 to 10. The fill and handle areas stretch over its whole length,
// so the anchors of the fill and the handle read directly as fractions of the range.
class SliderTest : public ControlsTest {
protected:
    SliderTest() {
        Node& node = Panel("Slider", {500, 40});
        Node& fillArea = node.AddChild("Fill Area");
        fillArea.Transform().Stretch();
        fill = &fillArea.AddChild("Fill");
        fill->Transform().Stretch();
        fill->AddComponent<Solid>();
        Node& handleArea = node.AddChild("Handle Area");
        handleArea.Transform().Stretch();
        handle = &Panel(handleArea, "Handle", {40, 40});
        slider = &node.AddComponent<Slider>();
        slider->SetMaxValue(10);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Subscribed after the setup, so that the list holds only changes made by the test.
        subscriptions += slider->ValueChanged.Subscribe([this](float v) { values.push_back(v); });
        Frame();
    }
    // The screen point at a fraction of the slider's length from its left end.
    static Vec2 Along(float fraction) { return At({-250 + 500 * fraction, 0}); }

    Slider* slider = nullptr;
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, APressJumpsToThePlaceAndADragFollowsAtOnce) {
    Down(0, Along(0.3f));
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(fill->Transform().AnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->Transform().AnchorMin().x, 0.3f);
    // Four pixels is below the drag threshold, yet the slider follows.
    Move(0, Along(0.3f) + Vec2{4, 0});
    Frame();
    // 4 of 500 pixels is 0.008 of the length, which adds 0.08 to the value over a range of 10.
    EXPECT_NEAR(slider->Value(), 3.08f, 1e-4);
    Move(0, Along(1.5f));
    Frame();
    Up(0, Along(1.5f));
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // The values 3, 3.08 and 10; lifting the finger adds no further change.
    EXPECT_EQ(values.size(), 3u);

    // Grabbing the handle off its centre keeps the grip: the handle moves with the finger.
    slider->SetValue(5);
    Frame();
    // The finger holds the handle 15 pixels right of its centre and moves 0.2 of the length, which
    // adds 2. If the handle jumped to the finger, the value would end 0.3 higher.
    Swipe(Along(0.5f) + Vec2{15, 0}, Along(0.7f) + Vec2{15, 0}, 2);
    EXPECT_NEAR(slider->Value(), 7, 1e-4);
}

TEST_F(SliderTest, DirectionsAndRangesPlaceTheValue) {
    struct Case {
        SliderDirection direction;
        float min, max;
        bool whole;
        float pressedAt, expected;
    };
    // From right to left the fraction is mirrored: (1 - 0.25) * 10 = 7.5. From -1 to 1, 0.75 gives
    // -1 + 0.75 * 2 = 0.5. In whole numbers 0.6 * 4 = 2.4 becomes 2. A range with no width can
    // give only its one value, 3.
    const Case cases[] = {
        {SliderDirection::LeftToRight, 0, 10, false, 0.25f, 2.5f},
        {SliderDirection::RightToLeft, 0, 10, false, 0.25f, 7.5f},
        {SliderDirection::LeftToRight, -1, 1, false, 0.75f, 0.5f},
        {SliderDirection::LeftToRight, 0, 4, true, 0.6f, 2},
        {SliderDirection::LeftToRight, 3, 3, false, 0.6f, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.expected);
        // The same slider serves all cases and keeps its settings, so each case sets every one of
        // them.
        slider->SetDirection(each.direction);
        slider->SetMinValue(each.min);
        slider->SetMaxValue(each.max);
        slider->SetWholeNumbers(each.whole);
        Tap(Along(each.pressedAt));
        EXPECT_FLOAT_EQ(slider->Value(), each.expected);
    }
    slider->SetDirection(SliderDirection::RightToLeft);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetValue(2);
    // From right to left the fill grows from the right end: a value of 2 out of 10 covers 0.8 to
    // 1.
    EXPECT_FLOAT_EQ(fill->Transform().AnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->Transform().AnchorMax().x, 1);
}

}  // namespace
}  // namespace engine::testing

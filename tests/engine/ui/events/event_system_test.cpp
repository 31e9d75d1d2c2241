/*
 * Checks which component hears which pointer event, in what order and how often. Small handler
 * components write lines such as "Front down 0" through Note into a list that the fixture shares
 * through a file-level pointer; a test injects fingers, mouse moves or a wheel turn, runs frames,
 * and compares the whole list with what it expects. Reading the list empties it, so a comparison
 * covers the events since the last one. Fingers carry ids from 0 up, while the mouse uses -1 and
 * its right button -2.
 */
#include "engine/ui/events/event_system.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_fixture.h"

namespace engine::testing {
namespace {

// Points to the running test's list, or is null when no EventSystemTest is alive. The components
// are added without arguments, so this is how they reach the fixture.
std::vector<std::string>* heard = nullptr;

void Note(const Component& who, const std::string& what, const PointerEventData& data) {
    if (heard)
        heard->push_back(who.GetNode().Name() + " " + what + " " + std::to_string(data.pointerId));
}

// Takes presses and clicks, nothing else.
class Tappable : public ComponentBase<Tappable>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    int clickCount = 0;
    void OnPointerDown(PointerEventData& data) override { Note(*this, "down", data); }
    void OnPointerUp(PointerEventData& data) override { Note(*this, "up", data); }
    void OnPointerClick(PointerEventData& data) override {
        clickCount = data.clickCount;
        // A click after a drag of the same target says so: such a target ignores it.
        Note(*this, data.dragging ? "click-after-drag" : "click", data);
    }
};

// Takes drags too, and clicks only when the pointer was not dragged.
class Draggable : public ComponentBase<Draggable, Tappable>,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    bool destroyOnDrag = false;
    // What Input said about fingers while the drags arrived.
    std::vector<int> touchCounts;
    bool inputAgreed = true;

    void OnInitializePotentialDrag(PointerEventData& data) override { Note(*this, "init", data); }
    void OnBeginDrag(PointerEventData& data) override { Note(*this, "begin", data); }
    void OnDrag(PointerEventData& data) override {
        Note(*this, "drag", data);
        const Input& input = Runtime::Get().GetInput();
        touchCounts.push_back(input.TouchCount());
        // The finger must already stand in Input at the very position this event carries. A single
        // drag event without such a match leaves inputAgreed false for good.
        bool found = false;
        for (const Touch& touch : input.Touches())
            if (touch.fingerId == data.pointerId && touch.position == data.position) found = true;
        inputAgreed = inputAgreed && found;
        // Last in the method, so nothing of this component is used after its node is destroyed.
        if (destroyOnDrag) GetNode().Destroy();
    }
    void OnEndDrag(PointerEventData& data) override { Note(*this, "end", data); }
};

class Hoverable : public ComponentBase<Hoverable>,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IScrollHandler {
public:
    Vec2 scrolled;
    void OnPointerEnter(PointerEventData& data) override { Note(*this, "enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note(*this, "exit", data); }
    void OnScroll(PointerEventData& data) override {
        scrolled += data.scrollDelta;
        Note(*this, "scroll", data);
    }
};

class EventSystemTest : public PointerTest {
protected:
    EventSystemTest() { heard = &lines; }
    // Runs before the base fixture and its runtime are torn down. The list is gone by then, so a
    // handler called during teardown has to find null here.
    ~EventSystemTest() override { heard = nullptr; }
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    using Lines = std::vector<std::string>;
    Lines lines;
};

TEST_F(EventSystemTest, ATapReachesOnlyTheFrontGraphicAndItsNearestHandler) {
    Node& back = Panel("Back", {300, 300});
    back.AddComponent<Tappable>();
    Node& front = Panel("Front", {300, 300});
    // The hit graphic has no handler itself: the event goes to its nearest ancestor that has.
    Node& label = Panel(front, "Label", {100, 50});
    front.AddComponent<Tappable>();
    Frame();

    Tap(At({0, 0}));
    EXPECT_EQ(Heard(), (Lines{"Front down 0", "Front up 0", "Front click 0"}));
    const PointerEventData* data = runtime.System<EventSystem>().Pointer(-1);
    EXPECT_EQ(data, nullptr);  // the mouse was never used

    // Once the front panel stops catching taps, the one behind it gets them.
    label.GetComponent<Solid>()->SetRaycastTarget(false);
    // Both have to stop catching taps: a hit on either the label or the panel would still lead to
    // Front's handler.
    front.GetComponent<Solid>()->SetRaycastTarget(false);
    Tap(At({0, 0}));
    EXPECT_EQ(Heard(), (Lines{"Back down 0", "Back up 0", "Back click 0"}));
}

TEST_F(EventSystemTest, MovingPastTheDragThresholdTurnsATapIntoADrag) {
    struct Case {
        float distance;
        Lines expected;
    };
    // Each swipe takes two equal steps. Steps to 4 and 8 stay below the threshold of 10, so the
    // press ends as a click. Steps to 20 and 40 pass it, giving two drag lines; when List begins
    // its drag, Item gets its up at once, before the finger is lifted, and no click follows.
    const Case cases[] = {
        {8, {"Item down 0", "List init 0", "Item up 0", "Item click 0"}},
        {40,
         {"Item down 0", "List init 0", "List begin 0", "Item up 0", "List drag 0", "List drag 0",
          "List end 0"}},
    };
    Node& list = Panel("List", {600, 600});
    list.AddComponent<Draggable>();
    Node& item = Panel(list, "Item", {200, 100});
    item.AddComponent<Tappable>();
    Frame();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.distance);
        // Two steps: the threshold is crossed on the second at 40 pixels, and the release adds
        // no movement of its own.
        Swipe(At({0, 0}), At({0, each.distance}), 2);
        EXPECT_EQ(Heard(), each.expected);
    }
    EXPECT_FLOAT_EQ(runtime.System<EventSystem>().DragThreshold(), 10);
}

TEST_F(EventSystemTest, ADragThatEndsOverAnotherTargetClicksNothing) {
    Node& dragged = Panel("Dragged", {200, 200}, {0, -300});
    dragged.AddComponent<Draggable>();
    Node& pressed = Panel("Pressed", {200, 200}, {0, 0});
    pressed.AddComponent<Tappable>();
    Node& other = Panel("Other", {200, 200}, {0, 300});
    other.AddComponent<Tappable>();
    Frame();

    // The pressed node is also the dragged one, so it keeps its press during the drag and hears up
    // at the release, before end. The finger lifts over Other, so there is no click.
    Swipe(At({0, -300}), At({0, 300}), 1);
    EXPECT_EQ(Heard(), (Lines{"Dragged down 0", "Dragged init 0", "Dragged begin 0",
                              "Dragged drag 0", "Dragged up 0", "Dragged end 0"}));
    // Released back over itself, the dragged target hears the click, marked as after a drag.
    Swipe(At({0, -300}), At({0, -250}), 1);
    EXPECT_EQ(Heard(),
              (Lines{"Dragged down 0", "Dragged init 0", "Dragged begin 0", "Dragged drag 0",
                     "Dragged up 0", "Dragged click-after-drag 0", "Dragged end 0"}));
    // Without a drag handler the press still ends over the other target: no click for either.
    Swipe(At({0, 0}), At({0, 300}), 1);
    EXPECT_EQ(Heard(), (Lines{"Pressed down 0", "Pressed up 0"}));
}

TEST_F(EventSystemTest, TwoFingersPinchingDragTwoTargetsAsInputReportsThem) {
    Node& left = Panel("Left", {400, 400}, {-250, 0});
    auto& leftDrag = left.AddComponent<Draggable>();
    Node& right = Panel("Right", {400, 400}, {250, 0});
    auto& rightDrag = right.AddComponent<Draggable>();
    Frame();

    Down(0, At({-100, 0}));
    Down(1, At({100, 0}));
    Frame();
    EXPECT_EQ(runtime.GetInput().TouchCount(), 2);
    for (int step = 1; step <= 3; ++step) {
        // Steps of 30 pass the threshold of 10 at the first move. The fingers end at -190 and 190,
        // inside their panels of -450 to -50 and 50 to 450, which is why each release also brings
        // a click-after-drag.
        Move(0, At({-100.f - 30 * step, 0}));
        Move(1, At({100.f + 30 * step, 0}));
        Frame();
    }
    Up(0, At({-190, 0}));
    Up(1, At({190, 0}));
    Frame();
    // Both moves are injected before the frame, and events are handled in that order, so the lines
    // of the two fingers alternate.
    EXPECT_EQ(Heard(),
              (Lines{"Left down 0", "Left init 0", "Right down 1", "Right init 1", "Left begin 0",
                     "Left drag 0", "Right begin 1", "Right drag 1", "Left drag 0", "Right drag 1",
                     "Left drag 0", "Right drag 1", "Left up 0", "Left click-after-drag 0",
                     "Left end 0", "Right up 1", "Right click-after-drag 1", "Right end 1"}));
    EXPECT_EQ(leftDrag.touchCounts, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(rightDrag.touchCounts, (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(leftDrag.inputAgreed);
    EXPECT_TRUE(rightDrag.inputAgreed);
}

TEST_F(EventSystemTest, ATargetDestroyedDuringADragHearsNoMore) {
    Node& doomed = Panel("Doomed", {300, 300}, {0, 0});
    doomed.AddComponent<Draggable>().destroyOnDrag = true;
    Node& beside = Panel("Beside", {300, 300}, {0, 500});
    beside.AddComponent<Tappable>();
    Frame();

    Swipe(At({0, 0}), At({0, 100}), 4);
    // The first step of 25 pixels begins the drag, and the first OnDrag destroys the node. The
    // three later moves and the release leave no line.
    EXPECT_EQ(Heard(),
              (Lines{"Doomed down 0", "Doomed init 0", "Doomed begin 0", "Doomed drag 0"}));
    EXPECT_EQ(canvas->GetNode().Find("Doomed"), nullptr);
    // The same finger id works again, so the drag cut short left nothing held.
    Tap(At({0, 500}));
    EXPECT_EQ(Heard(), (Lines{"Beside down 0", "Beside up 0", "Beside click 0"}));

    // A pressed target destroyed before the release: nothing is sent to it.
    Down(0, At({0, 500}));
    Frame();
    beside.Destroy();
    Up(0, At({0, 500}));
    Frame();
    EXPECT_EQ(Heard(), (Lines{"Beside down 0"}));
}

TEST_F(EventSystemTest, TheMouseHoversScrollsAndCountsDoubleClicks) {
    Node& outer = Panel("Outer", {600, 600});
    outer.AddComponent<Hoverable>();
    Node& a = Panel(outer, "A", {200, 200}, {-150, 0});
    auto& hoverA = a.AddComponent<Hoverable>();
    Node& b = Panel(outer, "B", {200, 200}, {150, 0});
    b.AddComponent<Hoverable>();
    auto& tapB = b.AddComponent<Tappable>();
    Frame();

    Move(-1, At({-150, 0}));
    Frame();
    Move(-1, At({150, 0}));
    Frame();
    host.Inject(WheelEvent{At({150, 0}), 2});
    Frame();
    Move(-1, At({1000, 0}));
    Frame();
    // Enter climbs from the hit panel to its ancestor. Going from A to B leaves Outer entered, as
    // it contains both, so it exits only with the last move, to x 1540 on a screen 1080 wide. The
    // wheel reaches B alone, not its ancestor.
    EXPECT_EQ(Heard(), (Lines{"A enter -1", "Outer enter -1", "A exit -1", "B enter -1",
                              "B scroll -1", "B exit -1", "Outer exit -1"}));
    EXPECT_EQ(hoverA.scrolled, (Vec2{}));

    // Two clicks on B within the double-click time, then a third after a pause.
    Tap(At({150, 0}), -1);
    Tap(At({150, 0}), -1);
    EXPECT_EQ(tapB.clickCount, 2);
    // A tap takes two frames of 16 ms, so the first two clicks are 32 ms apart; 400 ms more is
    // past the double-click time, and the count starts at 1 again instead of reaching 3.
    Frames(4, 100ms);
    Tap(At({150, 0}), -1);
    EXPECT_EQ(tapB.clickCount, 1);
    // The right button clicks with its own pointer.
    Tap(At({150, 0}), -2);
    Lines last = Heard();
    EXPECT_EQ(last.back(), "B click -2");
}

class Faulty : public ComponentBase<Faulty>, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken"); }
};

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> logged;
    auto previous =
        Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    Node& node = Panel("Node", {200, 200});
    node.AddComponent<Faulty>();
    node.AddComponent<Tappable>();
    Frame();
    Tap(At({0, 0}));
    // Put back before the checks: the sink holds a reference to the local list, and a failing
    // ASSERT_EQ leaves the test at once.
    Log::SetSink(previous);
    EXPECT_EQ(Heard(), (Lines{"Node down 0", "Node up 0", "Node click 0"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing

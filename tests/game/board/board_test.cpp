/*
 * Plays small levels on the board through simulated taps, drags, pinches and wheel turns, and
 * reads the outcome from markers, strip, timer and sounds. Each test first loads a level through
 * the controller, since the Up and Down helpers index the marker lists a load fills. Input goes to
 * screen positions taken from the live transforms and comes back as the controller's events. No
 * test here starts the countdown, so time is lost only through a miss's penalty. Waits and extra
 * frames let an animation or a removal finish before its result is checked.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/physics/collider_2d.h"

namespace hm::testing {
namespace {

TEST_F(BoardTest, PlacesOneMarkerPairPerDifferenceInReferenceUnits) {
    // The two differences sit on opposite corners of the 17.9 by 11.55 unit reference, so marker 0
    // must land on the layer's origin and marker 1 at the full size of the view, however large the
    // picture is drawn.
    ASSERT_TRUE(Load(MakeLevel({{{1, 0, 0}, {2, 17.9f, 11.55f}}})).Ok());
    ASSERT_EQ(board->PointsCount(), 2);
    ASSERT_EQ(board->DownPoints.size(), 2u);
    engine::RectTransform& view = board->UpRect->Viewport->Transform();
    Vec2 size = view.Size();
    EXPECT_NEAR(Up(0).Transform().LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(Up(1).Transform().LocalPosition().x, size.x, 1e-3);
    EXPECT_NEAR(Up(1).Transform().LocalPosition().y, size.y, 1e-3);
    // Both corners on the screen: the layer's origin is the picture's bottom-left corner.
    EXPECT_NEAR(On(Up(0)).x, view.WorldRect().x, 0.5);
    EXPECT_NEAR(On(Down(1)).y, board->DownRect->Viewport->Transform().WorldRect().YMax(), 0.5);
    // A marker is 2 of the picture's 17.9 units wide.
    EXPECT_NEAR(Up(0).Transform().WorldRect().width, size.x * 2 / 17.9f, 0.5);
    // The link runs both ways between the markers of one difference, which share an index in the
    // two lists.
    EXPECT_EQ(Up(0).LinkedPoint(), &Down(0));
    EXPECT_EQ(Down(1).LinkedPoint(), &Up(1));
    EXPECT_TRUE(Up(0).IsHidden() && Down(1).IsHidden());

    // The next level's markers replace these.
    ASSERT_TRUE(Load().Ok());
    // Replaced markers leave at a frame's end, so the children are counted one frame later: the
    // three new ones, not five with the old two.
    app.Frames(1);
    EXPECT_EQ(board->PointsCount(), 3);
    EXPECT_EQ(board->UpRect->Container->ChildCount(), 3u);
}

TEST_F(BoardTest, MarkersKeepToTheirPlacesWhenTheScreenChangesShape) {
    ASSERT_TRUE(Load().Ok());
    // Wider than tall for a tablet held upright: the pictures are as wide as the height allows.
    app.Host().Resize(1440, 1920);
    app.Frames(3);
    engine::Rect view = board->DownRect->Viewport->Transform().WorldRect();
    EXPECT_NEAR(view.width / view.height, 17.9f / 11.55f, 0.01f);
    // The second of the three default points, as a fraction of the picture: 8.95 / 17.9 = 0.5
    // across and 5.8 / 11.55, about 0.502, up. A marker that kept its old pixel position after the
    // resize would miss this place.
    Vec2 expected = view.Min() + view.Size().Scale({8.95f / 17.9f, 5.8f / 11.55f});
    EXPECT_NEAR(On(Down(1)).x, expected.x, 0.5);
    EXPECT_NEAR(On(Down(1)).y, expected.y, 0.5);
    EXPECT_NEAR(Down(1).Transform().WorldRect().width, view.width * 2 / 17.9f, 0.5);
    // The tap goes to the lower picture and the check to the upper one, so hit testing and the
    // pair's link must both have survived the resize.
    app.TapAt(On(Down(1)));
    EXPECT_FALSE(Up(1).IsHidden());
}

TEST_F(BoardTest, ManyDifferencesStillFitTheStrip) {
    constexpr int kMany = 14;
    std::vector<PointData> many;
    many.reserve(kMany);
    // The places run from 1 to 14 units across, all inside the 17.9 unit picture; only the number
    // of slots is unusual here.
    for (int i = 0; i < kMany; ++i) many.push_back({i, 1.f + i, 5});
    ASSERT_TRUE(Load(MakeLevel(many)).Ok());
    app.Frames(2);
    engine::Rect strip = view->Strip()->Transform().WorldRect();
    const auto& slots = view->Strip()->Elements();
    ASSERT_EQ(slots.size(), 14u);
    // The outer slots stand for the whole row: if the first and last lie within the strip, give or
    // take half a pixel, those laid out between them do too.
    EXPECT_GE(slots.front()->Transform().WorldRect().x, strip.x - 0.5f);
    EXPECT_LE(slots.back()->Transform().WorldRect().XMax(), strip.XMax() + 0.5f);
}

TEST_F(BoardTest, TheSketchOfTheLevelCopiesWithItsMarkers) {
    ASSERT_TRUE(Load().Ok());
    app.TapAt(On(Up(0)));
    engine::Node* sketch = LevelSketchMaker::Instance()->LevelSketch();
    ASSERT_NE(sketch, nullptr);
    engine::Node& copy = sketch->CloneUnder(*board->canvas);
    auto markers = copy.GetComponentsInChildren<Point>(true);
    // The sketch carries one marker for each difference, not the pair the board has.
    ASSERT_EQ(markers.size(), 3u);
    // Showing the copy's markers must not reach the board. Up(2) was never tapped, so it would be
    // visible below if the copy shared its markers.
    for (Point* marker : markers) marker->Show();
    EXPECT_FALSE(markers[2]->IsHidden());
    EXPECT_NE(copy.GetComponentInChildren<HintPanel>(true), nullptr);
    EXPECT_TRUE(Up(2).IsHidden());  // the board's own markers are untouched
}

TEST_F(BoardTest, AFindOnEitherPictureShowsBothAndLightsItsSlot) {
    ASSERT_TRUE(Load().Ok());
    int finds = 0;
    auto listening = controller->OnPointClicked.Subscribe([&](Point&) { ++finds; });

    app.TapAt(On(Up(0)));
    EXPECT_EQ(finds, 1);
    EXPECT_FALSE(Up(0).IsHidden());
    EXPECT_FALSE(Down(0).IsHidden());
    EXPECT_EQ(Heard(storage->SuccessClick), 1);
    EXPECT_EQ(Lit(), 0);  // the slot lights as the trail arrives
    app.Wait(0.4s);
    EXPECT_EQ(Lit(), 1);
    EXPECT_TRUE(view->Strip()->Elements()[0]->IsChecked());

    app.TapAt(On(Down(2)));
    EXPECT_EQ(finds, 2);
    EXPECT_FALSE(Up(2).IsHidden());

    // A found difference, tapped again on either picture, does nothing at all.
    auto time = controller->GetTime();
    app.TapAt(On(Down(0)));
    app.TapAt(On(Up(2)));
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(Heard(storage->SuccessClick), 2);
    EXPECT_EQ(Heard(storage->ErrorClick), 0);
    EXPECT_EQ(controller->GetTime(), time);
}

TEST_F(BoardTest, AMissCostsThePenaltyAndShowsItsMarkerForOneSecond) {
    ASSERT_TRUE(Load().Ok());
    int misses = 0;
    auto listening = controller->OnMissClick.Subscribe([&](engine::Vec3) { ++misses; });
    engine::Node& layer = *board->canvas.Get();

    app.TapAt(OnPicture(*board->DownRect, {0.5f, 0.2f}));
    EXPECT_EQ(misses, 1);
    // One miss takes the level's 30 s penalty off its 120 s, leaving 90 s.
    EXPECT_EQ(Timer(), "01:30");
    EXPECT_EQ(Heard(storage->ErrorClick), 1);
    ASSERT_EQ(layer.ChildCount(), 1u);
    EXPECT_NEAR(layer.Child(0)->Transform().Position().x,
                OnPicture(*board->DownRect, {0.5f, 0.2f}).x, 0.5);
    ASSERT_EQ(view->_missClickTimeContent->ChildCount(), 1u);
    EXPECT_EQ(view->_missClickTimeContent->Child(0)->GetComponent<engine::Text>()->GetText(),
              "-30s");
    app.Wait(1.1s);
    EXPECT_EQ(layer.ChildCount(), 0u);
    // The penalty text outlives the marker: it is checked 3.2 s after the miss, the marker after
    // 1.1 s.
    app.Wait(2.1s);
    EXPECT_EQ(view->_missClickTimeContent->ChildCount(), 0u);  // the penalty text faded away

    // A place under a 2D collider is neither a find nor a miss.
    engine::Node& stone = board->DownRect->Content->AddChild("Stone");
    stone.Transform().Place({0.25f, 0.6f}, {200, 200}, {0, 0});
    stone.AddComponent<engine::BoxCollider2D>();
    app.TapAt(OnPicture(*board->DownRect, {0.25f, 0.6f}));
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BoardTest, TwoFingerTapsAndTapsThatEndADragDoNothing) {
    ASSERT_TRUE(Load().Ok());
    int finds = 0, misses = 0;
    auto found = controller->OnPointClicked.Subscribe([&](Point&) { ++finds; });
    auto missed = controller->OnMissClick.Subscribe([&](engine::Vec3) { ++misses; });
    using Phase = engine::PointerEvent::Phase;

    // With one finger, the first place would be a find and the second a miss, so either counter
    // would give away a gesture wrongly taken for a tap.
    Vec2 marker = On(Up(1)), elsewhere = OnPicture(*board->UpRect, {0.2f, 0.8f});
    app.Send({engine::PointerEvent{Phase::Down, 0, marker},
              engine::PointerEvent{Phase::Down, 1, elsewhere}});
    app.Send({engine::PointerEvent{Phase::Up, 0, marker},
              engine::PointerEvent{Phase::Up, 1, elsewhere}});
    // Both drags start where a plain tap would count and move 90 pixels before the finger lifts.
    app.DragFrom(marker, marker + Vec2{0, 90});
    app.DragFrom(elsewhere, elsewhere + Vec2{90, 0});
    EXPECT_EQ(finds, 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(BoardTest, PinchPanAndWheelKeepBothPicturesInStepAndTapsStillLand) {
    ASSERT_TRUE(Load().Ok());
    int zooms = 0;
    auto listening = controller->ZoomChanged.Subscribe([&] { ++zooms; });
    engine::RectTransform& upper = board->UpRect->Content->Transform();
    engine::RectTransform& lower = board->DownRect->Content->Transform();

    // Fingers on the strip below the pictures zoom neither.
    app.Pinch(view->Strip()->Transform().Position(), 150, 450);
    EXPECT_EQ(upper.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(zooms, 0);

    // The fingers go from 150 to 450 apart, three times the distance.
    app.Pinch(OnPicture(*board->UpRect, {0.7f, 0.6f}), 150, 450);
    app.Frames(30);
    EXPECT_GT(upper.LocalScale().x, 1.5f);
    EXPECT_LE(upper.LocalScale().x, board->UpRect->maxZoomSize);
    EXPECT_EQ(lower.LocalScale(), upper.LocalScale());
    EXPECT_EQ(lower.LocalPosition(), upper.LocalPosition());
    EXPECT_EQ(zooms, 2 * 12);  // both views report each of the pinch's steps

    // Panning the lower picture moves the upper one with it.
    Vec2 before = upper.LocalPosition();
    Vec2 from = OnPicture(*board->DownRect, {0.5f, 0.5f});
    app.DragFrom(from, from + Vec2{-60, 40});
    app.Frames(40);
    EXPECT_NE(upper.LocalPosition(), before);
    EXPECT_NEAR(upper.LocalPosition().x, lower.LocalPosition().x, 0.01);
    EXPECT_NEAR(upper.LocalPosition().y, lower.LocalPosition().y, 0.01);

    // A marker still in view is found where the zoom shows it.
    for (int i = 0; i < board->PointsCount(); ++i) {
        // After the zoom and the pan some markers may lie outside the viewport, where a tap cannot
        // find them, so they are passed over.
        if (!board->DownRect->IsScreenPosInViewport(On(Down(i)))) continue;
        app.TapAt(On(Down(i)));
        EXPECT_FALSE(Up(i).IsHidden()) << "difference " << i;
    }

    // The wheel zooms both, never past three times.
    app.Wheel(OnPicture(*board->DownRect, {0.5f, 0.5f}), 40);
    EXPECT_FLOAT_EQ(lower.LocalScale().x, 3);
    EXPECT_FLOAT_EQ(upper.LocalScale().x, 3);
    // Switched off under a popup, and under the loading overlay: no zoom at all.
    board->SetZoomInteraction(false);
    // Turning back by 40 is enough to reach scale 1, as the last step shows, so a scale still at 3
    // means the wheel was ignored.
    app.Wheel(OnPicture(*board->DownRect, {0.5f, 0.5f}), -40);
    EXPECT_FLOAT_EQ(lower.LocalScale().x, 3);
    board->SetZoomInteraction(true);
    // This switch is static, shared by both pictures and not tied to this board, so it must be on
    // again before the test ends or later tests could not zoom.
    ZoomRect::SetIsInteraction(false);
    app.Pinch(OnPicture(*board->UpRect, {0.5f, 0.5f}), 450, 100);
    EXPECT_FLOAT_EQ(upper.LocalScale().x, 3);
    ZoomRect::SetIsInteraction(true);
    app.Wheel(OnPicture(*board->DownRect, {0.5f, 0.5f}), -40);
    EXPECT_FLOAT_EQ(upper.LocalScale().x, 1);
}

TEST_F(BoardTest, AHiddenMarkerPannedOutOfViewCannotBeFound) {
    ASSERT_TRUE(Load(MakeLevel({{{1, 1.2f, 1.2f}, {2, 16.5f, 10}}})).Ok());
    // Zoomed three times on the top-right corner: the bottom-left marker is out of sight.
    app.Wheel(OnPicture(*board->UpRect, {0.95f, 0.95f}), 40);
    app.Frames(30);
    Vec2 away = On(Up(0));
    // At three times, a third of the width is in view, near the right edge. The first marker lies
    // at 1.2 / 17.9, about 0.07 of the width, far to the left of it.
    ASSERT_FALSE(board->UpRect->IsScreenPosInViewport(away));
    int finds = 0;
    auto listening = controller->OnPointClicked.Subscribe([&](Point&) { ++finds; });
    // The handler is called directly as well as through a tap: it must refuse the position itself,
    // even when the event reaches it.
    board->OnUpPointClicked(Up(0), engine::PointerEventData{.position = away});
    app.TapAt(away);
    EXPECT_EQ(finds, 0);
    EXPECT_TRUE(Up(0).IsHidden());
}

TEST_F(BoardTest, TheHintSpotlightsTheEarliestHiddenDifference) {
    ASSERT_TRUE(Load().Ok());
    EXPECT_EQ(board->GetFirstHiddenPoint(), &Up(0));
    app.TapAt(On(Up(0)));
    EXPECT_EQ(board->GetFirstHiddenPoint(), &Up(1));

    controller->CreateHint();
    EXPECT_TRUE(controller->IsHintEnabled());
    EXPECT_TRUE(board->_downHintPanel->IsShowed());
    // The spotlight needs time to close in; its place, size and darkness are read once it has
    // settled.
    app.Wait(0.3s);
    Vec2 hole = board->_upHintPanel->_rectMask->Transform().Position();
    EXPECT_NEAR(hole.x, On(Up(1)).x, 0.5);
    EXPECT_NEAR(board->_upHintPanel->_rectMask->Transform().Size().x, 200, 0.5);
    EXPECT_NEAR(board->_upHintPanel->_imageFill->Alpha(), 0.9f, 1e-3);
    // A second hint while one shows changes nothing; the find puts both away.
    controller->CreateHint();
    app.TapAt(On(Down(1)));
    EXPECT_FALSE(controller->IsHintEnabled());
    EXPECT_FALSE(board->_downHintPanel->IsShowed());

    // A tap beside the spotlighted difference puts that picture's spotlight away.
    controller->CreateHint();
    app.Wait(0.3s);
    // A marker is 2 / 17.9 of the picture's width, at most about 121 of the canvas's 1080 units,
    // so 80 below its centre is clear of it.
    Vec2 beside = On(Up(2)) + Vec2{0, -80};
    app.TapAt(beside);
    app.Wait(0.3s);
    EXPECT_FALSE(board->_upHintPanel->IsShowed());
    // Each picture has its own spotlight, and a tap beside the difference closes only the one on
    // the tapped picture.
    EXPECT_TRUE(board->_downHintPanel->IsShowed());
    EXPECT_TRUE(Up(2).IsHidden());
    EXPECT_EQ(Timer(), "02:00");  // no penalty for it

    app.TapAt(On(Up(2)));
    EXPECT_EQ(board->GetFirstHiddenPoint(), nullptr);
}

TEST_F(BoardTest, ResetHidesEveryMarkerAndZoomsOut) {
    ASSERT_TRUE(Load().Ok());
    app.TapAt(On(Up(0)));
    app.TapAt(On(Down(1)));
    app.Wheel(OnPicture(*board->UpRect, {0.5f, 0.5f}), 10);
    // The slots light only when their trails arrive. Without this wait Lit() could be 0 before
    // Reset had cleared anything.
    app.Wait(0.5s);
    controller->Reset();
    EXPECT_EQ(Shown(), 0);
    for (const auto& point : board->DownPoints) EXPECT_TRUE(point->IsHidden());
    EXPECT_EQ(board->UpRect->Content->Transform().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(board->DownRect->Content->Transform().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(Timer(), "02:00");
}

TEST_F(BoardTest, ALevelThatCouldNeverBeWonFailsToLoad) {
    struct Case {
        const char* what;
        LevelData level;
    };
    // The first two cases differ: one bundle has no points file at all, the other has a readable
    // file with an empty list.
    Case cases[] = {
        {"no points file", MakeLevel(std::nullopt)},
        {"no differences", MakeLevel(std::vector<PointData>{})},
        {"no lower picture", MakeLevel(ThreePoints(), false)},
    };
    for (Case& c : cases) {
        // A good level goes in before each bad one, so markers or slots left over from it would
        // show in the counts below. It also proves that the previous failure did not spoil the
        // board for the next load.
        ASSERT_TRUE(Load().Ok()) << c.what;
        engine::Status loaded = Load(c.level);
        EXPECT_FALSE(loaded.Ok()) << c.what;
        EXPECT_EQ(board->PointsCount(), 0) << c.what;
        app.Frames(1);
        EXPECT_EQ(board->UpRect->Container->ChildCount(), 0u) << c.what;
        EXPECT_TRUE(view->Strip()->Elements().empty()) << c.what;
    }
}

}  // namespace
}  // namespace hm::testing

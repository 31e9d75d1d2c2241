#include <gtest/gtest.h>

#include "board_fixture.h"

namespace hm::testing {
namespace {

using Time = GamePlayController::Time;

class CountdownTest : public BoardTest {
protected:
    void SetUp() override { ASSERT_TRUE(Load().Ok()); }
    void FindAll() {
        for (int i = 0; i < board->PointsCount(); ++i) app.TapAt(On(Up(i)));
    }
};

TEST_F(CountdownTest, RunsOnceBetweenStartAndStopAndShowsMinutesAndSeconds) {
    EXPECT_EQ(Timer(), "02:00");
    app.Wait(2s);
    EXPECT_EQ(controller->GetTime(), 120s);  // not before StartTimer

    controller->StartTimer();
    controller->StartTimer();  // a second start must not count twice as fast
    app.Wait(3.2s);
    EXPECT_EQ(controller->GetTime(), 117s);
    EXPECT_EQ(Timer(), "01:57");
    controller->StopTimer();
    app.Wait(2s);
    EXPECT_EQ(controller->GetTime(), 117s);
    controller->AddTime(60s);
    EXPECT_EQ(Timer(), "02:57");
}

TEST_F(CountdownTest, HoldsUnderAPopupAndRunsOnceAfterContinue) {
    // The pause popup opens while the level is still fading in: the level controller stops the
    // countdown and switches gestures off, then its fade ends and it starts the countdown.
    controller->StopTimer();
    controller->SetZoomInteraction(false);
    controller->StartTimer();
    app.Wait(5.2s);
    EXPECT_EQ(controller->GetTime(), 120s);
    EXPECT_FALSE(controller->IsRunning());
    // Continue: gestures back on and the countdown started again, once.
    controller->SetZoomInteraction(true);
    controller->StartTimer();
    app.Wait(4.2s);
    EXPECT_EQ(controller->GetTime(), 116s);

    // Time is up under misses; +60 s from the time-is-up popup runs once it closes.
    int timeUps = 0;
    auto listening = controller->OnTimeIsUp.Subscribe([&] { ++timeUps; });
    for (int i = 0; i < 4; ++i) app.TapAt(OnPicture(*board->UpRect, {0.6f, 0.1f}));
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_TRUE(controller->TimeIsOver());
    EXPECT_EQ(timeUps, 1);
    controller->SetZoomInteraction(false);
    controller->AddTime(60s);
    controller->StartTimer();
    app.Wait(2.2s);
    EXPECT_EQ(controller->GetTime(), 60s);
    controller->SetZoomInteraction(true);
    app.Wait(2.2s);
    EXPECT_EQ(controller->GetTime(), 58s);
}

TEST_F(CountdownTest, AMissWithLessTimeLeftThanThePenaltyEndsTheTimeAtOnce) {
    controller->AddTime(-100s);
    int timeUps = 0;
    auto listening = controller->OnTimeIsUp.Subscribe([&] { ++timeUps; });
    app.TapAt(OnPicture(*board->DownRect, {0.6f, 0.9f}));  // with the countdown stopped too
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(timeUps, 1);
    controller->StartTimer();
    app.Wait(2s);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(CountdownTest, TheLastFindStopsTheClockForGoodAndPlaysTheWin) {
    controller->StartTimer();
    app.Wait(1.2s);
    int finished = 0, progressFinished = 0;
    auto a = controller->OnLevelFinished.Subscribe([&] { ++finished; });
    auto b = controller->OnProgressFinished.Subscribe([&] { ++progressFinished; });
    FindAll();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller->IsRunning());
    Time left = controller->GetTime();
    EXPECT_TRUE(view->Strip()->blocker->ActiveSelf());

    controller->StartTimer();  // the level controller's late start must not run it again
    app.Wait(0.5s);
    EXPECT_TRUE(ProgressBar::IsWinAnimation());
    EXPECT_EQ(Lit(), 3);
    EXPECT_EQ(progressFinished, 0);
    app.Wait(0.4s * 3 + 0.1s);
    EXPECT_EQ(progressFinished, 1);
    EXPECT_FALSE(ProgressBar::IsWinAnimation());
    EXPECT_FALSE(view->Strip()->blocker->ActiveSelf());
    EXPECT_EQ(Heard(storage->WinSound), 1);
    EXPECT_EQ(controller->GetTime(), left);
    EXPECT_EQ(finished, 1);

    // Try again: every difference hidden, two minutes, the clock runs again.
    controller->Reset();
    controller->StartTimer();
    app.Wait(1.2s);
    EXPECT_EQ(controller->GetTime(), 119s);
}

TEST_F(CountdownTest, FindsInQuickSuccessionLightTheirOwnSlotsInOrder) {
    app.Send({engine::PointerEvent{engine::PointerEvent::Phase::Down, 0, On(Up(2))}});
    app.Send({engine::PointerEvent{engine::PointerEvent::Phase::Up, 0, On(Up(2))}});
    app.TapAt(On(Down(0)));
    EXPECT_EQ(Lit(), 0);
    app.Wait(0.32s);
    EXPECT_TRUE(view->Strip()->Elements()[0]->IsChecked());
    EXPECT_FALSE(view->Strip()->Elements()[1]->IsChecked());
    app.Wait(0.1s);
    EXPECT_EQ(Lit(), 2);
}

// The board goes with its scene (a new day reopens the game, the player goes home) while found
// differences' sparks are still flying to the strip; the flights belong to the controller, which
// outlives the scene, and must end without touching what went.
TEST_F(CountdownTest, SparksInFlightWhenTheBoardsSceneGoesEndWithoutTouchingIt) {
    app.TapAt(On(Up(0)));
    app.TapAt(On(Up(1)));
    app.Frames(2);
    // The board moves into a scene, which the next one replaces: an unload frees the tree at
    // once rather than asking it to go at the frame's end.
    engine::SceneManager& scenes = app.App().Scenes();
    scenes.Register("Level", [](engine::Scene&) {});
    scenes.Register("Next", [](engine::Scene&) {});
    (void)scenes.LoadScene("Level");
    app.Frames(1);
    view->GetNode().SetParent(scenes.ActiveScene()->Root());
    view = nullptr;
    board = nullptr;
    (void)scenes.LoadScene("Next");
    app.Wait(1s);
    controller.reset();
    app.Frames(2);
}

TEST_F(CountdownTest, StandsStillOnceItsControllerIsDisposed) {
    controller->StartTimer();
    app.Wait(1.2s);
    int finds = 0;
    auto listening = controller->OnPointClicked.Subscribe([&](Point&) { ++finds; });
    controller->OnDispose();
    controller->OnDispose();  // a second dispose is harmless
    controller->StartTimer();
    app.Wait(3s);
    EXPECT_EQ(controller->GetTime(), 119s);
    EXPECT_EQ(Timer(), "01:59");
    app.TapAt(On(Up(0)));
    EXPECT_EQ(finds, 0);

    // The next level's controller drives the same view.
    controller.emplace(*view);
    ASSERT_TRUE(Load().Ok());
    EXPECT_EQ(Timer(), "02:00");
    app.TapAt(On(Up(1)));
    EXPECT_FALSE(Down(1).IsHidden());
}

TEST_F(CountdownTest, TheFrozenLookChangesMarkersSlotsAndTheClockButNotThePlay) {
    app.TapAt(On(Up(0)));
    app.Wait(0.4s);
    controller->SetFreezeMode(true);
    app.Wait(0.5s);
    EXPECT_EQ(Up(0).GetImage()->GetSprite(), Up(0)._freezeSprite);
    EXPECT_NE(Up(0)._freezeSprite, Up(0)._defaultSprite);
    const ProgressElement& lit = *view->Strip()->Elements()[0];
    EXPECT_EQ(lit.GetComponent<engine::Image>()->GetSprite(), lit.checkedFreeze);
    EXPECT_NEAR(view->_timerText->Alpha(), 0.75f, 1e-3) << "dimmed, yet readable";
    EXPECT_TRUE(view->_frost->GetNode().ActiveSelf());
    // A miss still costs its penalty while frozen.
    app.TapAt(OnPicture(*board->UpRect, {0.6f, 0.1f}));
    EXPECT_EQ(Timer(), "01:30");

    controller->SetFreezeMode(false);
    app.Wait(0.5s);
    EXPECT_EQ(Up(0).GetImage()->GetSprite(), Up(0)._defaultSprite);
    EXPECT_EQ(lit.GetComponent<engine::Image>()->GetSprite(), lit.checked);
    EXPECT_FALSE(view->_frost->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace hm::testing

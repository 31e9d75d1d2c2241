/*
 * Runs a level screen with its real controller, HUD and popups against a test board whose misses,
 * finds and win animation are triggered by hand. Taps go to nodes by path, and the outcome is read
 * from the time left, the popups shown, the stock, the board's flags and the log of events.
 * BeginLevel returns while the level is still opening, StartLevel once the start has completed, so
 * tests of the opening use the former. Time passes only through the waits and frames a test asks
 * for.
 */
#include "game/level/game_module_controller.h"

#include "content/remote_config/remote_game_config.h"
#include "level_fixture.h"
#include "meta/shop/free_booster_popup.h"
#include "support/game/started_ads.h"
#include "support/platform/fake_ad_services.h"

namespace hm::testing {
namespace {

using Strings = std::vector<std::string>;

// The accessors dereference what they look up without a check, so they may be used only once a
// level has loaded; after a failed load there may be no controller.
class GameModuleControllerTest : public LevelTest {
protected:
    GameModuleController& Controller() { return *context->Controller(); }
    FreezeButton& Freeze() { return *Find("Hud/Freeze")->GetComponent<FreezeButton>(); }
    std::string HintCount() {
        return Find("Hud/Hint/Count/Value")->GetComponent<engine::Text>()->GetText();
    }
    // A miss costs 30 s, so 60 s takes two misses and the default 120 s takes four. The cap of ten
    // keeps a clock that never runs out from looping forever, and the frames let the popup appear.
    void RunOutOfTime() {
        for (int i = 0; i < 10 && !board->TimeIsOver(); ++i) board->Miss();
        Frames(2);
    }
};

TEST_F(GameModuleControllerTest, PauseDuringTheOpeningFadeHoldsTheCountdownAndContinueRunsItOnce) {
    BeginLevel({});
    ASSERT_FALSE(started);
    // Tapped before the start has completed: the opening goes on under the popup, but the
    // countdown it would begin has to wait for Continue.
    Tap("Hud/Pause");
    ASSERT_TRUE(app.WaitUntil([this] { return started; }));
    EXPECT_TRUE(Shown("PausePopup"));
    Wait(5s);
    EXPECT_EQ(TimeLeft(), 120s) << "the countdown ran under the pause popup";

    Tap("PausePopup/Panel/Buttons/Continue");
    EXPECT_FALSE(Shown("PausePopup"));
    // The extra half second keeps the check away from a tick. A second countdown running alongside
    // would leave about 100 s instead of 110.
    Wait(10.5s);
    EXPECT_EQ(TimeLeft(), 110s) << "one countdown, at one second a second";
    EXPECT_EQ(Count("Game_Pause_Showed"), 1);
}

TEST_F(GameModuleControllerTest, TheCountdownStartsAfterTheFreezeButtonFadeAndStopsWhenDisposed) {
    BeginLevel({});
    // Still inside the fade, so neither the countdown nor the banner may be there yet.
    Wait(0.3s);
    EXPECT_FALSE(Controller().IsCountdownRunning());
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(app.WaitUntil([this] { return started; }));
    Frames(1);
    EXPECT_TRUE(Controller().IsCountdownRunning());
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(Freeze().TakesInput());

    Wait(3.5s);
    EXPECT_EQ(TimeLeft(), 117s);
    context->Dispose();
    context->Dispose();  // the flow's runner disposes a screen that went home once more
    Wait(5s);
    EXPECT_EQ(TimeLeft(), 117s);
    EXPECT_FALSE(BannerShown());
    // Disposing twice must release the board only once.
    EXPECT_EQ(board->disposes, 1);
    Tap("Hud/Pause");  // the old level no longer hears its HUD
    EXPECT_FALSE(Shown("PausePopup"));
    // Nor does the HUD carry its relays into the next level while the old screen is still held.
    auto* hud = app.App().Scenes().FindObjectOfType<UIView>();
    ASSERT_NE(hud, nullptr);
    for (engine::Event<>* clicked : {&hud->OnPauseClicked, &hud->OnFreezeClicked,
                                     &hud->OnHintClicked, &hud->OnCoinPanelClicked})
        EXPECT_FALSE(clicked->HasListeners());
}

// From 70 s the misses leave 40, then 10, then 0: the third would give -20, but the time stops at
// zero.
TEST_F(GameModuleControllerTest, MissesCostTimeUntilTheTimeIsUpPopupTakesOver) {
    StartLevel({.limit = 70s});
    board->Miss();
    EXPECT_EQ(TimeLeft(), 40s);
    board->Miss();
    EXPECT_EQ(TimeLeft(), 10s);
    EXPECT_FALSE(Shown("TimeIsUpPopup"));
    board->Miss();
    Frames(2);
    EXPECT_EQ(TimeLeft(), 0s);
    EXPECT_TRUE(Shown("TimeIsUpPopup"));
    EXPECT_FALSE(board->zoom);
    // The miss that uses up the time raises OnTimeIsUp before its own OnMissClick, so a listener
    // hears the end of the time first.
    EXPECT_EQ(Events(), (Strings{"OnMissClick", "OnMissClick", "OnTimeIsUp", "OnMissClick"}));

    app.Focus(false);  // the countdown is over: no pause on top
    Frames(2);
    EXPECT_FALSE(Shown("PausePopup"));
}

TEST_F(GameModuleControllerTest, MoreSecondsForAWatchedAdRunOnce) {
    // Before the ad service has started, a rewarded ad counts as watched at once.
    StartLevel({.limit = 60s});
    RunOutOfTime();
    Tap("TimeIsUpPopup/Panel/Content/MoreTime");
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(Shown("TimeIsUpPopup"));
    EXPECT_EQ(Count("RewardedAdditTime"), 1);
    EXPECT_EQ(Count("OnAddTime"), 1);
    EXPECT_TRUE(board->zoom);
    EXPECT_EQ(TimeLeft(), 60s);
    // Ten whole seconds off the granted 60 leave 50. Were the old countdown still running beside
    // the new one, about 40 would be left.
    Wait(10.5s);
    EXPECT_EQ(TimeLeft(), 50s);
}

TEST_F(GameModuleControllerTest, NoSecondsWithoutAWatchedAd) {
    // The ad service must already be running here, because before its start a rewarded ad counts
    // as watched.
    StartAdsWithoutRewardedAd(app);

    StartLevel({.limit = 60s});
    RunOutOfTime();
    Tap("TimeIsUpPopup/Panel/Content/MoreTime");
    // The player gets a dialog, and the popup stays open so that another choice is possible.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(Shown("TimeIsUpPopup"));
    EXPECT_EQ(Count("RewardedAdditTime"), 0);
    EXPECT_EQ(Count("OnAddTime"), 0);
    EXPECT_EQ(TimeLeft(), 0s);
}

TEST_F(GameModuleControllerTest, TryAgainRestartsFromTwoMinutesWithTheFreezeButtonBack) {
    StartLevel({.limit = 90s, .freezes = 1});
    Tap("Hud/Freeze");
    Wait(0.6s);
    EXPECT_FALSE(Freeze().TakesInput());
    // The freeze is on at this point, but misses still cost time, so three of them use up the 90
    // s.
    RunOutOfTime();
    Tap("TimeIsUpPopup/Panel/Content/TryAgain");
    Wait(0.6s);
    EXPECT_FALSE(Shown("TimeIsUpPopup"));
    EXPECT_TRUE(Freeze().TakesInput());
    EXPECT_FALSE(board->freezeMode);
    EXPECT_FALSE(Controller().IsFreeze());
    // The order matters: the use of the button is reported immediately before the restart it
    // causes.
    auto tryAgain = std::find(events.begin(), events.end(), "OnTryAgainUsed");
    ASSERT_NE(tryAgain, events.end());
    EXPECT_EQ(*std::next(tryAgain), "OnLevelRestart");
    // With the 0.6 s above, 10.6 s have passed since the tap, so 120 is down to 110. A restart
    // from the level's own limit of 90 would show 80.
    Wait(10s);
    EXPECT_EQ(TimeLeft(), 110s);
}

TEST_F(GameModuleControllerTest, HomeFromEitherPopupLeavesTheLevel) {
    StartLevel();
    RunOutOfTime();
    Tap("TimeIsUpPopup/Panel/Buttons/Home");
    EXPECT_EQ(Count("OnHomeClicked"), 1);
    EXPECT_EQ(Count("OnPausePopupHomeClicked"), 0);
    EXPECT_EQ(board->disposes, 1);

    // The second level has a new board with its own dispose count, while the event log carries on.
    // That is why OnHomeClicked reaches 2 below and disposes is 1 again.
    StartLevel();
    Tap("Hud/Pause");
    Tap("PausePopup/Panel/Buttons/Home");
    EXPECT_EQ(Count("OnPausePopupHomeClicked"), 1);
    // Home in the pause popup raises its own event and the general one, whereas Home in the
    // time-is-up popup raises only the general one.
    EXPECT_EQ(Count("OnHomeClicked"), 2);
    EXPECT_EQ(board->disposes, 1);
    EXPECT_FALSE(Controller().IsCountdownRunning());
}

TEST_F(GameModuleControllerTest, AFreezeHoldsTheCountdownForTheAttemptButMissesStillCost) {
    StartLevel({.freezes = 1});
    Wait(2s);
    Tap("Hud/Freeze");
    Wait(0.6s);
    EXPECT_EQ(stock->freezes, 0);
    EXPECT_TRUE(board->freezeMode);
    EXPECT_EQ(Count("OnFreezeClicked"), 1);
    EXPECT_EQ(Count("OnFreezeUsed"), 1);
    // Remembered instead of a fixed number, as the exact second at which the freeze takes hold
    // does not matter here.
    Ms frozen = TimeLeft();
    Wait(10s);
    EXPECT_EQ(TimeLeft(), frozen);
    board->Miss();
    EXPECT_EQ(TimeLeft(), frozen - 30s);

    // Continue normally resumes the countdown; under a freeze it must leave it standing.
    Tap("Hud/Pause");
    Tap("PausePopup/Panel/Buttons/Continue");
    Wait(5s);
    EXPECT_EQ(TimeLeft(), frozen - 30s);
}

TEST_F(GameModuleControllerTest, HintFromStockShowsOnceUntilTheDifferenceIsFound) {
    StartLevel({.hints = 2});
    Tap("Hud/Hint");
    EXPECT_TRUE(board->hint);
    EXPECT_EQ(HintCount(), "1");
    Tap("Hud/Hint");  // a hint is shown already: nothing at all
    EXPECT_EQ(stock->hints, 1);
    EXPECT_EQ(Events(), (Strings{"OnHintClicked", "OnHintUsed"}));
    // Finding the difference ends the shown hint, which is what lets the next tap take another one
    // from the stock.
    board->Find();
    Tap("Hud/Hint");
    EXPECT_EQ(board->hintsShown, 2);
    EXPECT_EQ(stock->hints, 0);
    EXPECT_TRUE(Find("Hud/Hint/Cost")->ActiveSelf());
}

TEST_F(GameModuleControllerTest, HintWithAnEmptyStockBuysOneWithCoinsAndTheNextTapUsesIt) {
    StartLevel({.coins = 15});
    EXPECT_TRUE(Find("Hud/Hint/Cost")->ActiveSelf());
    Tap("Hud/Hint");
    EXPECT_FALSE(board->hint);
    // The 15 coins pay for exactly one hint. The tap that buys it does not show it, so
    // OnHintClicked is logged without OnHintUsed.
    EXPECT_EQ(stock->coins, 0);
    EXPECT_EQ(HintCount(), "1");
    EXPECT_EQ(Count("OnHintUsed"), 0);
    Tap("Hud/Hint");
    EXPECT_TRUE(board->hint);
    EXPECT_EQ(Events(), (Strings{"OnHintClicked", "OnHintClicked", "OnHintUsed"}));
}

TEST_F(GameModuleControllerTest, HintWithoutCoinsGoesToTheShopAboveThePausePopup) {
    StartLevel();
    Tap("Hud/Hint");
    EXPECT_EQ(Count("hint_to_shop"), 1);
    EXPECT_TRUE(Shown("PausePopup"));
    EXPECT_TRUE(Shown("ShopPopup"));
    Wait(3s);
    EXPECT_EQ(TimeLeft(), 120s);

    // Written straight into the stock, so the HUD can only show it if the count is refreshed when
    // the shop closes.
    stock->hints = 1;  // bought in the shop
    Tap("ShopPopup/Panel/Close");
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_TRUE(Shown("PausePopup"));
    EXPECT_EQ(HintCount(), "1");
    EXPECT_FALSE(Shown("FreeBoosterPopup"));  // the shop offers its own free hint by default
    Tap("PausePopup/Panel/Buttons/Continue");
    Tap("Hud/Hint");
    EXPECT_TRUE(board->hint);
}

TEST_F(GameModuleControllerTest, WithoutTheShopsFreeHintTheOfferFollowsAShopLeftEmptyHanded) {
    ConfigData config = RemoteGameConfig::Data();
    // Switches off the shop's own free hint; only then does leaving the shop without a purchase
    // bring up the free booster offer.
    config.shopHintRew = false;
    RemoteGameConfig::SetData(config);
    StartLevel();
    Tap("Hud/Freeze");
    EXPECT_EQ(Count("freeze_to_shop"), 1);
    Tap("ShopPopup/Panel/Close");
    EXPECT_TRUE(Shown("FreeBoosterPopup"));
    EXPECT_TRUE(Shown("PausePopup"));
}

TEST_F(GameModuleControllerTest, BackKeyPausesOnlyWhenItClosedNoPopup) {
    StartLevel();
    // Opened straight through the popup service, so the level's pause popup is not involved and
    // any that appears comes from the back key.
    PopupManager::OpenWithResult<FreeBoosterPopup, FreeBoosterPopupData, bool>({});
    Frames(2);
    app.Back();
    Frames(3);
    EXPECT_FALSE(Shown("FreeBoosterPopup"));
    EXPECT_FALSE(Shown("PausePopup")) << "one press closed a popup and paused the level";

    app.Back();
    Frames(3);
    EXPECT_TRUE(Shown("PausePopup"));
    app.Back();  // closes the pause popup without an answer, which leaves the level
    Frames(3);
    EXPECT_EQ(Count("OnPausePopupHomeClicked"), 1);
    EXPECT_EQ(Count("OnHomeClicked"), 1);
}

TEST_F(GameModuleControllerTest, TheLastFindStopsTheCountdownForGoodAndReportsTheSecondsUsed) {
    StartLevel({.points = 3});
    // Ten whole seconds pass and the miss adds 30, so 40 s are reported as used. The 5 s of win
    // animation further down are not counted, because the countdown ended with the last find.
    Wait(10.5s);
    board->Miss();
    board->FindAll();
    EXPECT_FALSE(Controller().IsCountdownRunning());
    app.Focus(false);  // before the win animation begins: no pause, nothing restarts the clock
    app.Focus(true);
    Frames(2);
    EXPECT_FALSE(Shown("PausePopup"));
    board->PlayWinAnimation();
    Tap("Hud/Pause");
    EXPECT_FALSE(Shown("PausePopup"));
    Wait(5s);
    board->EndWinAnimation();
    EXPECT_EQ(Count("OnPointClicked"), 3);
    EXPECT_EQ(Events().back(), "OnLevelFinished 40");
}

TEST_F(GameModuleControllerTest, ALevelThatCannotLoadReportsItAndListensToNothing) {
    StartLevel({.failLoad = true});
    ASSERT_TRUE(context->Failure());
    // The test has not disposed anything itself: a failed start releases its board on its own.
    EXPECT_EQ(board->disposes, 1);
    app.Back();
    Frames(3);
    Tap("Hud/Pause");
    EXPECT_FALSE(Shown("PausePopup"));
    EXPECT_FALSE(BannerShown());

    // This board loads, but a level without a single difference counts as a failure too.
    StartLevel({.points = 0});
    EXPECT_TRUE(context->Failure());
}

}  // namespace
}  // namespace hm::testing

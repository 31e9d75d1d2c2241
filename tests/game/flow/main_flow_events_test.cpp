// The analytics the main flow sends while a level runs, and the daily promotion after a win.

#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "game/flow/main_flow_fixture.h"

namespace hm {
namespace {

// PlayLevel brings a returning player from stored data into a running level. The order runs to
// level 15, so a win at 11 has a next level to move to. Sent events are cleared last, so the tests
// see only what happens once the level runs.
class LevelRunningTest : public MainFlowTest {
protected:
    void PlayLevel(int level) {
        WriteLevelOrder(kLastLevel + 5);
        WriteBundle(level);
        ReturningPlayer(level);
        StartFlow();
        WaitForLobby();
        ASSERT_TRUE(PlayReachesLevel());
        analytics->sent.clear();
    }
};

TEST_F(LevelRunningTest, FindsCountOverAllLevelsAndFirstUsesAreSentOnce) {
    // Only counts in this list send an event. The stored count starts at 5, so three finds make 6,
    // 7 and 8: the first two are listed and 8 is not.
    AnalyticsData::Instance().DiffFoundedList = {6, 7};
    {
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->CountClickedPoints = 5;
    }
    PlayLevel(7);
    LevelEvents& events = Level()->events;
    events.OnPointClicked.Raise();
    events.OnPointClicked.Raise();
    events.OnPointClicked.Raise();
    EXPECT_EQ(Repository<GameDataRepository>().CountClickedPoints(), 8);
    ASSERT_NE(Event("dif_7_found"), nullptr);
    EXPECT_EQ(Event("dif_7_found")->commonName, "dif_{0}_found");
    EXPECT_EQ(Count("dif_6_found"), 1);
    EXPECT_EQ(Count("dif_8_found"), 0);

    // Each event is raised twice to tell two kinds apart: hint_used and freeze_used go out per
    // use, the names in the list below just once.
    for (int i = 0; i < 2; ++i) {
        events.ZoomChanged.Raise();
        events.OnHintUsed.Raise();
        events.OnFreezeUsed.Raise();
        events.OnTryAgainUsed.Raise();
        events.OnPausePopupHomeClicked.Raise();
    }
    for (const char* once : {"ZoomUsed", "ZoomActivated", "First_Hint_Use", "First_Freeze_Used",
                             "First_TryAgain_Used", "PauseScreen_MainScreen"})
        EXPECT_EQ(Count(once), 1) << once;
    EXPECT_EQ(Count("hint_used"), 2);
    EXPECT_EQ(Count("freeze_used"), 2);
    EXPECT_TRUE(Repository<GameDataRepository>().IsZoomActivated());
    EXPECT_TRUE(Repository<GameDataRepository>().FirstHintUsed());
    const SentEvent* zoom = Event("ZoomUsed");
    EXPECT_EQ(std::get<std::int32_t>(*zoom->Param("Level")), 7);
    EXPECT_EQ(std::get<std::string>(*zoom->Param("Name")), "7");
}

TEST_F(LevelRunningTest, BoosterClicksNameTheRewardedRouteWhenTheStockIsEmpty) {
    PlayLevel(7);
    LevelEvents& events = Level()->events;
    events.OnHintClicked.Raise();
    events.OnFreezeClicked.Raise();
    {
        // The first two clicks came with no stock and name the rewarded event; the stock set here
        // turns the next two into plain Hint and Freeze.
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->BonusHintCount = 2;
        scope->BonusFreezeCount = 1;
    }
    events.OnHintClicked.Raise();
    events.OnFreezeClicked.Raise();
    events.OnMissClick.Raise();
    events.OnTimeIsUp.Raise();
    events.OnLevelRestart.Raise();
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"RewardedHint", "RewardedFreeze", "Hint", "Freeze",
                                        "Game_Item_Missclick", "Game_Time_Over", "LevelRestart"}));
}

TEST_F(LevelRunningTest, HomeFromTheLevelOpensTheLobby) {
    PlayLevel(7);
    Level()->events.OnHomeClicked.Raise();
    WaitForLobby();
    // The levels list holds its own pointer to the context, so the flag can still be read after
    // the flow has left the level.
    EXPECT_TRUE(Level()->disposed);
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "7 Level");
}

TEST_F(LevelRunningTest, TheDailyPromotionAfterItsLevelLeadsIntoTheDailyModeOnce) {
    PlayLevel(11);
    Level()->events.OnLevelFinished.Raise(50.0);
    // The win popup is left unanswered: the promotion opens while it is up, and the choice given
    // to the promotion is enough to lead into the daily flow.
    ASSERT_TRUE(app.WaitUntil([this] { return winPopup && promo; }));
    EXPECT_EQ(Count("daily_info_shown"), 1);
    EXPECT_TRUE(Repository<GameDataRepository>().DailyChallengePopupShown());
    promo->TrySetResult(DailyPromoChoice::TryIt);
    ASSERT_TRUE(app.WaitUntil([this] { return dailyRuns == 1; }));

    // Back in the main flow, the next win at that level shows no promotion. (Passing the level
    // dropped its bundle from the cache.)
    WriteBundle(11);
    {
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        // The win moved the player on to 12; going back to 11 repeats the promotion's level with
        // the shown flag already stored.
        scope->levelNumber = 11;
    }
    manager->Run<MainFlow>();
    WaitForLobby();
    ASSERT_TRUE(PlayReachesLevel());
    promo.reset();
    Level()->events.OnLevelFinished.Raise(50.0);
    // Level 12 in the record shows that the second win was handled, so a promoOpened still at 1 is
    // not just a check made too early.
    ASSERT_TRUE(
        app.WaitUntil([this] { return Repository<GameDataRepository>().CurrentLevel() == 12; }));
    EXPECT_EQ(promoOpened, 1);
}

TEST_F(LevelRunningTest, TheGamesOwnWinPopupAndInvitationLeadIntoTheDailyMode) {
    // InstallParts saved the game's own openers in gameParts before replacing them; putting them
    // back runs the real popups, while the daily flow stays a counter.
    MainFlowParts::Get().OpenLevelComplete = gameParts.OpenLevelComplete;
    MainFlowParts::Get().OpenDailyPromo = gameParts.OpenDailyPromo;
    PlayLevel(11);
    Level()->events.OnLevelFinished.Raise(50.0);
    ASSERT_TRUE(PopupSettled<daily::DailyBonusPromoPopup>());
    Tap(OpenPopup<daily::DailyBonusPromoPopup>()->tryItButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return dailyRuns == 1; }));
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    EXPECT_EQ(Repository<GameDataRepository>().CurrentLevel(), 12);
}

TEST_F(LevelRunningTest, HomeOnTheGamesOwnWinPopupReturnsToTheLobby) {
    MainFlowParts::Get().OpenLevelComplete = gameParts.OpenLevelComplete;
    PlayLevel(4);
    Level()->events.OnLevelFinished.Raise(50.0);
    ASSERT_TRUE(PopupSettled<LevelCompletePopup>());
    Tap(OpenPopup<LevelCompletePopup>()->homeButton->GetNode());
    WaitForLobby();
    // The win is kept when the player goes home: level 4 was played and the lobby offers 5.
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "5 Level");
}

}  // namespace
}  // namespace hm

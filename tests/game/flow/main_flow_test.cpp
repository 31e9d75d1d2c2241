/*
 * Drives the main flow from lobby to level and back, and checks what comes out of it: the active
 * scene, the loading overlay, the popups and labels, the stored records and the analytics events.
 * A test first writes the stored state, such as bundles, level order and current level, because
 * the flow reads it once it runs. The level itself is a fake context, so a test ends it by raising
 * OnLevelFinished. The flow then waits on winPopup until the test answers Home or Continue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "foundation/audio/sound_manager.h"
#include "game/flow/all_levels_complete_popup.h"
#include "game/flow/main_flow_fixture.h"
#include "game/flow/main_flow_rules.h"
#include "platform/haptics.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The remote timer counts up to level 100, and later levels get a fixed time. Only level 1 is
// built in.
TEST(MainFlowRules, TimeNameAndBuiltInLevels) {
    struct Case {
        int level;
        int remoteTimer;
        double seconds;
        bool builtIn;
    };
    // Levels 100 and 101 share a remote timer of 45 and sit on either side of the boundary: 45 s
    // at 100, 120 s at 101. With 300 at level 500 the result is still 120, so the fixed time is
    // neither a minimum nor a maximum of the two.
    const Case cases[] = {{1, 90, 90, true},
                          {2, 90, 90, false},
                          {100, 45, 45, false},
                          {101, 45, 120, false},
                          {500, 300, 120, false}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LevelTimeFor(c.level, c.remoteTimer).count(), c.seconds) << c.level;
        EXPECT_EQ(IsBuiltInLevel(c.level), c.builtIn) << c.level;
    }
    EXPECT_DOUBLE_EQ(MissClickTime().count(), 30);
    EXPECT_EQ(LevelDisplayName("Level", 7), "Level 7");
}

TEST_F(MainFlowTest, AFreshInstallPlaysTheBuiltInFirstLevelStraightFromTheFirstLobby) {
    StartFlow();
    // An ASSERT, because Level() is dereferenced below and is null until the flow has made a
    // level.
    ASSERT_TRUE(app.WaitUntil([this] { return Level() && ActiveScene() == "Game"; }));
    ASSERT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));

    const LevelData& level = *Level()->level;
    EXPECT_TRUE(level.IsDefaultFirstLevel());
    EXPECT_EQ(level.PointsPath(), "DefaultLevel/Level1");
    EXPECT_EQ(level.UpImagePath(), "DefaultLevel/Level1Up");
    EXPECT_EQ(level.Name, "Level 1");
    EXPECT_DOUBLE_EQ(level.LevelTimeData->LevelTime().count(), 120);
    EXPECT_DOUBLE_EQ(level.LevelTimeData->MissClickTime().count(), 30);
    EXPECT_FALSE(Repository<AppDataRepository>().IsFirstStart());
    // No lobby button was pressed, so no "LevelStarted".
    EXPECT_THAT(EventNames(),
                ElementsAre("lobby_open_first_time", "Game_Loading_Opened", "Level_Shown"));
    EXPECT_EQ(std::get<std::string>(*Event("Level_Shown")->Param("Name")), "1");
}

TEST_F(MainFlowTest, AWinStoresTheNextLevelAndHomeReturnsToTheLobbyShowingIt) {
    WriteBundle(7);
    // With 7 in both lists, the run is expected to send events named after the level, such as
    // Level_7_started, beside the general ones.
    AnalyticsData::Instance().StartedAndCompletedLevelsList = {7};
    AnalyticsData::Instance().LevelAchivedList = {7};
    ReturningPlayerInLobby(7);
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "7 Level");

    ASSERT_TRUE(PlayReachesLevel());
    EXPECT_FALSE(Level()->level->IsDefaultFirstLevel());
    EXPECT_EQ(Level()->level->PointsPath(), "assets/sprites/game/level7.json");
    EXPECT_EQ(Flow()->LevelPath(), "7");

    // The analytics time is cut to whole seconds, not rounded: 42.6 is reported as 42.
    Level()->events.OnLevelFinished.Raise(42.6);
    ASSERT_TRUE(app.WaitUntil([this] { return winPopup.has_value(); }));
    // Level 8 is stored while the win popup is still unanswered, so progress does not depend on
    // the player's choice there.
    EXPECT_EQ(Repository<GameDataRepository>().CurrentLevel(), 8);
    const SentEvent* achieved = Event("LevelAchieved");
    ASSERT_NE(achieved, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*achieved->Param("Level")), 7);
    EXPECT_EQ(std::get<std::int32_t>(*achieved->Param("Time")), 42);
    // The common name keeps the placeholder, so the events of different levels can be grouped
    // under one name.
    EXPECT_EQ(Event("level_7_achieved")->commonName, "level_{0}_achieved");

    winPopup->TrySetResult(LevelCompleteChoice::Home);
    WaitForLobby();
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "8 Level");
    // ElementsAre compares the whole list in order, so an extra, missing or swapped event fails
    // here.
    EXPECT_THAT(EventNames(),
                ElementsAre("LevelStarted", "Game_Loading_Opened", "Level_7_started", "Level_Shown",
                            "LevelAchieved", "level_7_achieved", "Level_7_completed"));
    EXPECT_EQ(std::get<std::string>(*Event("LevelStarted")->Param("Context")), "Main");
    EXPECT_TRUE(Flow()->ListensToBackKey());
}

TEST_F(MainFlowTest, ContinueStartsTheNextLevelInTheSameScene) {
    WriteBundle(7);
    WriteBundle(8);
    ReturningPlayerInLobby(7);
    ASSERT_TRUE(PlayReachesLevel());
    // Kept to recognise the change of level, since Level() returns the newer context afterwards.
    // It is read again below, so the fixture must keep the first context alive after the flow has
    // disposed it.
    FakeGameContext* seven = Level();
    seven->events.OnLevelFinished.Raise(30.0);
    ASSERT_TRUE(app.WaitUntil([this] { return winPopup.has_value(); }));
    winPopup->TrySetResult(LevelCompleteChoice::Continue);

    ASSERT_TRUE(app.WaitUntil([&] { return Level() != seven && OverlayDown(); }));
    EXPECT_EQ(Level()->level->PointsPath(), "assets/sprites/game/level8.json");
    EXPECT_TRUE(seven->disposed);
    EXPECT_EQ(Count("LevelStarted"), 2);
    EXPECT_EQ(std::get<std::string>(*analytics->sent.back().Param("Name")), "8");
}

// With no level after the last one, Continue must lead to the lobby without making a second
// context or sending a second LevelStarted.
TEST_F(MainFlowTest, ContinueAfterTheLastLevelShowsAllLevelsCompleteOverTheLobby) {
    WriteBundle(kLastLevel);
    ReturningPlayerInLobby(kLastLevel);
    ASSERT_TRUE(PlayReachesLevel());
    Level()->events.OnLevelFinished.Raise(20.0);
    ASSERT_TRUE(app.WaitUntil([this] { return winPopup.has_value(); }));
    winPopup->TrySetResult(LevelCompleteChoice::Continue);

    // All three conditions must hold in the same frame; waiting for them one after another could
    // pass on a popup that has already gone.
    ASSERT_TRUE(app.WaitUntil([this] {
        return OpenPopup<AllLevelsCompletePopup>() && ActiveScene() == "Lobby" && OverlayDown();
    }));
    EXPECT_EQ(levels.size(), 1u);
    EXPECT_EQ(Count("LevelStarted"), 1);
}

TEST_F(MainFlowTest, TheLobbySetsMusicSoundAndHapticsFromTheDeviceSettings) {
    {
        // The braces end the update bridge before the lobby starts. Music and sound get opposite
        // values, so mixing the two up would show.
        auto scope = Repository<AppDataRepository>().GetUpdateBridge();
        scope->IsMusic = false;
        scope->IsSound = true;
        scope->IsVibro = true;
    }
    // Switched off first, so that finding haptics enabled later can only be the result of applying
    // IsVibro.
    platform::Haptics::SetEnabled(false);
    ReturningPlayerInLobby(2);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 1);
    EXPECT_TRUE(platform::Haptics::Enabled());
}

TEST_F(MainFlowTest, BeyondTheOrderTheAllLevelsPopupShowsAboveTheOverlayAndTakesTaps) {
    ReturningPlayerInLobby(kLastLevel + 1);
    TapPlay();
    ASSERT_TRUE(PopupSettled<AllLevelsCompletePopup>());
    // The overlay is still up while the popup is settled, so the tap below gets through only if
    // the popup lies above it.
    EXPECT_FALSE(OverlayDown());
    EXPECT_EQ(Count("all_levels_completed"), 1);
    EXPECT_TRUE(levels.empty());

    Tap(OpenPopup<AllLevelsCompletePopup>()->_dailyButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return dailyRuns == 1; }));
    EXPECT_TRUE(app.WaitUntil([this] { return OverlayDown(); }));
}

// The ways into the daily mode (a daily quest's play button among them) put the loading overlay
// up for the daily mode to take down.
TEST_F(MainFlowTest, WithoutADailyModeTheWayIntoItLeavesThePlayerInTheLobby) {
    // An empty function means there is no daily mode, and the flow has to cope with that instead
    // of calling it.
    MainFlowParts::Get().RunDailyFlow = nullptr;
    ReturningPlayer(2);
    StartFlow();
    WaitForLobby();
    engine::TaskScope scope;
    scope.Start(Overlay().Show());
    ASSERT_TRUE(app.WaitUntil([this] { return !OverlayDown(); }));
    // Raised directly rather than by a tap, as the overlay is up at this point.
    Lobby()->OnDailyClick.Raise();
    EXPECT_TRUE(app.WaitUntil([this] { return OverlayDown(); }))
        << "nothing else would take the overlay down";
    EXPECT_EQ(dailyRuns, 0);
}

TEST_F(MainFlowTest, AReleaseDateInTheFutureHoldsALevelBackButAMalformedOneDoesNot) {
    // Release dates are read from level 3128 on.
    WriteLevelOrder(3130, {{3129, "2999-01-01 00:00:00"}, {3130, "soon"}});
    // Only 3130 gets a bundle. Level 3129 must be held back by its date before any loading, and
    // "soon" cannot be parsed, so it counts as no date.
    WriteBundle(3130);
    ReturningPlayer(3129);
    StartFlow();
    WaitForLobby();
    TapPlay();
    ASSERT_TRUE(PopupSettled<AllLevelsCompletePopup>());
    Tap(OpenPopup<AllLevelsCompletePopup>()->ButtonClose->GetNode());
    // The popup and the overlay must both be gone before play is pressed again.
    ASSERT_TRUE(app.WaitUntil([this] { return !PopupManager::TopPopup() && OverlayDown(); }));
    EXPECT_TRUE(levels.empty());

    {
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->levelNumber = 3130;
    }
    Settle();
    ASSERT_TRUE(PlayReachesLevel());
    EXPECT_EQ(Flow()->LevelPath(), "3130");
}

TEST_F(MainFlowTest, OfflineTheReleaseCheckIsSkipped) {
    WriteLevelOrder(3130, {{3129, "2999-01-01 00:00:00"}});
    WriteBundle(3129);
    ReturningPlayer(3129);
    // Set before the flow starts, so the whole run is offline. The 2999 date would hold level 3129
    // back if it were checked, which is why this test needs that level's bundle.
    device->reachable = false;
    StartFlow();
    WaitForLobby();
    ASSERT_TRUE(PlayReachesLevel());
    EXPECT_EQ(Count("all_levels_completed"), 0);
}

TEST_F(MainFlowTest, StartUpCoinsComeOncePerInstallationNotPerVisit) {
    ConfigData config = RemoteGameConfig::Data();
    config.coinsStart = 50;
    // The start-up coins must be in the config before the flow first runs, because that run hands
    // them out.
    RemoteGameConfig::SetData(config);
    ReturningPlayerInLobby(3);
    EXPECT_EQ(Repository<GameDataRepository>().CoinCount(), 50);
    EXPECT_EQ(Lobby()->coinPanel->counter->GetText(), "50");

    // Back from the daily mode: the flow starts again on the same object.
    MainFlow* flow = Flow();
    // A second grant would bring the count to 100. The flow object is the same one, so anything it
    // remembers from the first visit is still there.
    manager->Run<MainFlow>();
    WaitForLobby();
    EXPECT_EQ(Flow(), flow);
    EXPECT_EQ(Repository<GameDataRepository>().CoinCount(), 50);
}

}  // namespace
}  // namespace hm

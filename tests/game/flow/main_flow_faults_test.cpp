// What the player is left with when a level cannot be had, and what the back key does.

#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "game/flow/exit_popup.h"
#include "game/flow/main_flow_fixture.h"

namespace hm {
namespace {

struct Broken {
    const char* name;
    BundleParts parts;
};

class UnplayableLevelTest : public MainFlowTest, public testing::WithParamInterface<Broken> {};

TEST_P(UnplayableLevelTest, EndsInTheConnectionPopupAndTheBundleIsFetchedAgain) {
    WriteLevelOrder(kLastLevel);
    WriteBundle(7, GetParam().parts);
    ReturningPlayer(7);
    StartFlow();
    WaitForLobby();
    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(
        app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() && OverlayDown(); }));
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(HasData("Levels/7.corvane3d"));

    // A good copy arrives; trying again plays it.
    WriteBundle(7);
    Settle();
    Tap(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return Level() && OverlayDown(); }));
    EXPECT_EQ(ActiveScene(), "Game");
}

INSTANTIATE_TEST_SUITE_P(Bundles, UnplayableLevelTest,
                         testing::Values(Broken{"NoPointsFile", {.withPoints = false}},
                                         Broken{"NoDifferences", {.points = R"({"points":[]})"}},
                                         Broken{"PointsNotJson", {.points = "points: many"}},
                                         Broken{"NoLowerPicture", {.withLowerPicture = false}}),
                         [](const testing::TestParamInfo<Broken>& info) {
                             return info.param.name;
                         });

TEST_F(MainFlowTest, WithoutABundleThePlayerGetsThePopupAndKeepsTheBackKey) {
    WriteLevelOrder(kLastLevel);
    ReturningPlayer(7);
    StartFlow();
    WaitForLobby();
    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(
        app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() && OverlayDown(); }));
    Settle();
    Tap(OpenPopup<ConnectionProblemPopup>()->ButtonClose->GetNode());
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    EXPECT_EQ(ActiveScene(), "Lobby");

    // The play request ended in the lobby: the back key asks to leave again.
    EXPECT_TRUE(Flow()->ListensToBackKey());
    app.Back();
    EXPECT_TRUE(app.WaitUntil([this] { return OpenPopup<ExitPopup>() != nullptr; }));
}

TEST_F(MainFlowTest, WithOfflinePlayOffAndNoNetworkTheLevelWaitsBehindThePopup) {
    ConfigData config = RemoteGameConfig::Data();
    config.IsPlayOffline = false;
    RemoteGameConfig::SetData(config);
    WriteLevelOrder(kLastLevel);
    WriteBundle(7);
    ReturningPlayer(7);
    device->reachable = false;
    StartFlow();
    WaitForLobby();
    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(
        app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() && OverlayDown(); }));
    EXPECT_TRUE(levels.empty());

    device->reachable = true;
    Settle();
    Tap(OpenPopup<ConnectionProblemPopup>()->_tryButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return Level() && OverlayDown(); }));
}

TEST_F(MainFlowTest, TheBackKeyAsksBeforeLeavingAndAPressThatClosedThePopupDoesNoMore) {
    WriteLevelOrder(kLastLevel);
    ReturningPlayer(3);
    StartFlow();
    WaitForLobby();

    app.Back();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ExitPopup>() != nullptr; }));
    Settle();
    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    Settle();
    // The press closed the question: it neither quit nor asked again.
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    EXPECT_FALSE(app.App().IsQuitting());

    app.Back();
    ASSERT_TRUE(app.WaitUntil([this] { return OpenPopup<ExitPopup>() != nullptr; }));
    Settle();
    Tap(OpenPopup<ExitPopup>()->_yesButton->GetNode());
    EXPECT_TRUE(app.WaitUntil([this] { return app.App().IsQuitting(); }));
}

TEST_F(MainFlowTest, DuringALevelTheBackKeyIsTheLevelsNotTheLobbys) {
    WriteLevelOrder(kLastLevel);
    WriteBundle(7);
    ReturningPlayer(7);
    StartFlow();
    WaitForLobby();
    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return Level() && OverlayDown(); }));
    EXPECT_FALSE(Flow()->ListensToBackKey());
    app.Back();
    Settle();
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
}

TEST_F(MainFlowTest, ALevelScreenThatFailsToOpenStillBringsTheOverlayDown) {
    MainFlowParts::Get().MakeGameContext = [](std::shared_ptr<BaseModule>,
                                              std::shared_ptr<LevelData>) -> LevelScreen {
        throw std::runtime_error("no level scene");
    };
    WriteLevelOrder(kLastLevel);
    WriteBundle(7);
    ReturningPlayer(7);
    StartFlow();
    WaitForLobby();
    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(
        app.WaitUntil([this] { return OpenPopup<ConnectionProblemPopup>() && OverlayDown(); }));
    EXPECT_EQ(ActiveScene(), "Lobby");
}

}  // namespace
}  // namespace hm

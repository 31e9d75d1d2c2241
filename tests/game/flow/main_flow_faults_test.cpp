// What the player is left with when a level cannot be had, and what the back key does.

#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "game/flow/exit_popup.h"
#include "game/flow/main_flow_fixture.h"

namespace hm {
namespace {

// One way to spoil a bundle. The name ends up in the test's name, so it must be unique and made of
// letters and digits, as gtest demands.
struct Broken {
    const char* name;
    BundleParts parts;
};

class UnplayableLevelTest : public MainFlowTest, public testing::WithParamInterface<Broken> {};

TEST_P(UnplayableLevelTest, EndsInTheConnectionPopupAndTheBundleIsFetchedAgain) {
    WriteBundle(7, GetParam().parts);
    ReturningPlayerInLobby(7);
    ASSERT_TRUE(PlayReachesConnectionPopup());
    // No context was made, so the defect was found before the level screen was built. The bad file
    // must also have left the cache, or trying again could read the same one.
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(app.HasData("Levels/7.corvane3d"));

    // A good copy arrives; trying again plays it.
    WriteBundle(7);
    ASSERT_TRUE(TryAgainReachesLevel());
    EXPECT_EQ(ActiveScene(), "Game");
}

// Fields not named keep their defaults, so each bundle has a single defect: in NoDifferences the
// JSON parses and both pictures are present, but the list of points is empty.
INSTANTIATE_TEST_SUITE_P(Bundles, UnplayableLevelTest,
                         testing::Values(Broken{"NoPointsFile", {.withPoints = false}},
                                         Broken{"NoDifferences", {.points = R"({"points":[]})"}},
                                         Broken{"PointsNotJson", {.points = "points: many"}},
                                         Broken{"NoLowerPicture", {.withLowerPicture = false}}),
                         [](const testing::TestParamInfo<Broken>& info) {
                             return info.param.name;
                         });

TEST_F(MainFlowTest, WithoutABundleThePlayerGetsThePopupAndKeepsTheBackKey) {
    ReturningPlayerInLobby(7);
    ASSERT_TRUE(PlayReachesConnectionPopup());
    // The popup counts as shown before its opening has ended; this wait lets the close button come
    // to rest, so the tap lands on it.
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
    // The bundle is already in the cache, so the missing network alone holds the level back, and
    // trying again plays it without a new write.
    WriteBundle(7);
    device->reachable = false;
    ReturningPlayerInLobby(7);
    ASSERT_TRUE(PlayReachesConnectionPopup());
    EXPECT_TRUE(levels.empty());

    device->reachable = true;
    ASSERT_TRUE(TryAgainReachesLevel());
}

TEST_F(MainFlowTest, TheBackKeyAsksBeforeLeavingAndAPressThatClosedThePopupDoesNoMore) {
    ReturningPlayerInLobby(3);

    app.Back();
    ASSERT_TRUE(PopupSettled<ExitPopup>());
    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    // The wait gives a second popup or a quit time to show; checking at once could miss either.
    Settle();
    // The press closed the question: it neither quit nor asked again.
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
    EXPECT_FALSE(app.App().IsQuitting());

    app.Back();
    ASSERT_TRUE(PopupSettled<ExitPopup>());
    Tap(OpenPopup<ExitPopup>()->_yesButton->GetNode());
    EXPECT_TRUE(app.WaitUntil([this] { return app.App().IsQuitting(); }));
}

TEST_F(MainFlowTest, DuringALevelTheBackKeyIsTheLevelsNotTheLobbys) {
    WriteBundle(7);
    ReturningPlayerInLobby(7);
    ASSERT_TRUE(PlayReachesLevel());
    EXPECT_FALSE(Flow()->ListensToBackKey());
    app.Back();
    Settle();
    EXPECT_EQ(PopupManager::TopPopup(), nullptr);
}

TEST_F(MainFlowTest, ALevelScreenThatFailsToOpenStillBringsTheOverlayDown) {
    // The return type is written out because a body that only throws would have void deduced.
    MainFlowParts::Get().MakeGameContext = [](std::shared_ptr<BaseModule>,
                                              std::shared_ptr<LevelData>) -> LevelScreen {
        throw std::runtime_error("no level scene");
    };
    WriteBundle(7);
    ReturningPlayerInLobby(7);
    // This helper waits for the overlay to be down as well as for the popup to be open, so it
    // covers the claim in the test's name.
    ASSERT_TRUE(PlayReachesConnectionPopup());
    EXPECT_EQ(ActiveScene(), "Lobby");
}

}  // namespace
}  // namespace hm

// The lobby as the main flow opens it: its labels, its mode tile, its refreshes and its buttons.

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/flow/main_flow_fixture.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "meta/settings/old_settings_popup.h"
#include "meta/shop/shop_popup.h"
#include "services/cloud_save/play_service_manager.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class LobbyTest : public MainFlowTest {
protected:
    // Brings the flow up to a visible lobby for a returning player at `level`. The level order and
    // the player's record are prepared before StartFlow, so the lobby's first labels already come
    // from them.
    void OpenLobbyAt(int level, bool questsEnabled = true) {
        WriteLevelOrder(kLastLevel);
        ReturningPlayer(level);
        {
            // The braces end the bridge's life before the flow starts, so the edit is over by the
            // time the lobby reads the record.
            auto scope = Repository<GameDataRepository>().GetUpdateBridge();
            scope->isDailyQuestsEnabled = questsEnabled;
        }
        StartFlow();
        WaitForLobby();
    }
    GameModsItem& Tile() { return *Lobby()->_gameModsItem; }
    // Both conditions are needed: a tile that is opaque but still blocked would swallow the test's
    // tap. The 0.99 leaves room for rounding at the end of a fade.
    bool TileShown() {
        return engine::CanvasGroup::EffectiveAlpha(Tile().GetNode()) > 0.99f &&
               engine::CanvasGroup::IsInteractable(Tile().GetNode());
    }
};

// The tile arrives later than the lobby, so the test settles first; checked at once, an empty
// strip would prove nothing.
TEST_F(LobbyTest, OnLevelOneTheModeStripStaysEmpty) {
    OpenLobbyAt(1);
    Settle();
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "1 Level");
    EXPECT_EQ(Lobby()->_gameModsView->SlotOf(Tile()), nullptr);
    EXPECT_FALSE(TileShown());
}

TEST_F(LobbyTest, FromLevelTwoTheDailyTileSitsInTheRightSlotAndPlays) {
    OpenLobbyAt(2);
    // The tile takes its slot once its own content is ready, after the lobby is up.
    ASSERT_TRUE(app.WaitUntil([this] { return TileShown(); }));
    GameModsView& strip = *Lobby()->_gameModsView;
    engine::Node* slot = strip.SlotOf(Tile());
    ASSERT_NE(slot, nullptr);
    // Slots are indexed by the numeric value of ItemPosition, so a reordered enum or slot list
    // shows up here.
    EXPECT_EQ(slot, strip._slots[static_cast<int>(ItemPosition::Right)].Get());
    EXPECT_EQ(slot->Transform().SizeDelta(), strip.SlotSize());
    // The other slot stays collapsed.
    EXPECT_LT(strip._slots[0]->Transform().SizeDelta().x, 0);

    Settle();
    Tap(*Tile().GetNode().Find("Play"));
    // The run is counted some frames after the tap, hence the wait instead of a direct check.
    EXPECT_TRUE(app.WaitUntil([this] { return dailyRuns == 1; }));
}

// The label is read right after Raise with no frame between, so the refresh has to happen inside
// the event call itself.
TEST_F(LobbyTest, ACloudFetchRefreshesTheLobbyUntilItsControllerIsGone) {
    OpenLobbyAt(4);
    auto change = [this](int level, int coins) {
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->levelNumber = level;
        scope->coinCount = coins;
    };
    change(6, 120);
    PlayServiceManager::DataFetched().Raise();
    EXPECT_EQ(Lobby()->_levelLabel->GetText(), "6 Level");
    EXPECT_EQ(Lobby()->coinPanel->counter->GetText(), "120");

    // The view is taken before its controller is disposed, because the label must still be read
    // afterwards. The record then says level 9 while the label stays at 6, which shows that the
    // controller no longer answers the event.
    LobbyView* view = Lobby();
    Flow()->Lobby()->Dispose();
    change(9, 5);
    PlayServiceManager::DataFetched().Raise();
    EXPECT_EQ(view->_levelLabel->GetText(), "6 Level");
}

TEST_F(LobbyTest, TheQuestButtonShowsOnlyWhenQuestsAreOnAndMarksAnUnclaimedReward) {
    OpenLobbyAt(3, false);
    EXPECT_FALSE(Lobby()->dailyQuestButton->GetNode().ActiveSelf());

    // The first flow is cleared away before OpenLobbyAt starts a second one within the same test,
    // this time with quests on.
    manager.reset();
    levels.clear();
    OpenLobbyAt(3, true);
    EXPECT_TRUE(Lobby()->dailyQuestButton->GetNode().ActiveSelf());
    // Every visit of the main flow completes the day's "good day" quest, whose reward waits.
    EXPECT_TRUE(Repository<DailyQuestDataRepository>().CheckUnreceivedReward());
    EXPECT_TRUE(Lobby()->dailyQuestButton->blink->ActiveSelf());
}

// The first appearance is remembered by the class and not by one view, so the lobby built after a
// visit to a level must start with this background already off.
TEST_F(LobbyTest, TheFirstLobbyOfARunRisesOutOfTheLoadingColourOnlyOnce) {
    WriteBundle(3);
    OpenLobbyAt(3);
    engine::Node& first = Lobby()->_backgroundFirstAppearance->GetNode();
    EXPECT_TRUE(first.ActiveSelf());
    app.Wait(1.1s);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(LobbyView::IsFirstAppearance());

    Tap(Lobby()->_levelButton->GetNode());
    ASSERT_TRUE(app.WaitUntil([this] { return Level() && OverlayDown(); }));
    // Home is raised as the level's event, without a tap, since only the way back to a new lobby
    // matters here.
    Level()->events.OnHomeClicked.Raise();
    WaitForLobby();
    EXPECT_FALSE(Lobby()->_backgroundFirstAppearance->GetNode().ActiveSelf());
}

// Opens three popups in turn from one lobby. Each must be gone from the popup stack before the
// next tap, or the button under it could not be reached.
TEST_F(LobbyTest, TheButtonsOpenSettingsQuestsAndTheShopAndTheCountersFollow) {
    OpenLobbyAt(5);
    Settle();
    Tap(Lobby()->_settingsButton->GetNode());
    ASSERT_TRUE(PopupSettled<OldSettingsPopup>());
    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    Settle();

    Tap(Lobby()->dailyQuestButton->GetNode());
    ASSERT_TRUE(PopupSettled<DailyQuestPopup>());
    // Coins won in the popup show in the lobby once it has closed.
    {
        // The coins change while the popup is open, so the counter can only be right if the lobby
        // refreshes on the popup's closing.
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->coinCount = 35;
    }
    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    EXPECT_EQ(Lobby()->coinPanel->counter->GetText(), "35");
    Settle();

    Tap(Lobby()->coinPanel->GetNode());
    ASSERT_TRUE(PopupSettled<ShopPopup>());
    {
        auto scope = Repository<GameDataRepository>().GetUpdateBridge();
        scope->coinCount = 60;
    }
    app.Back();
    ASSERT_TRUE(app.WaitUntil([] { return !PopupManager::TopPopup(); }));
    // After the shop the counter is given some frames to catch up, while after the quests it must
    // be right as soon as no popup is left.
    EXPECT_TRUE(app.WaitUntil([this] { return Lobby()->coinPanel->counter->GetText() == "60"; }));
}

}  // namespace
}  // namespace hm

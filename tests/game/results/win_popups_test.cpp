#include "game/results/win_popups.h"

#include "content/remote_config/remote_game_config.h"
#include "game/level/level_fixture.h"
#include "meta/quests/daily_quest_popup.h"
#include "ui/controls/ui_button.h"

namespace hm::testing {
namespace {

class WinPopupsTest : public LevelTest {
protected:
    ~WinPopupsTest() override { scope.StopAll(); }

    // The player has just finished `level`: the flow has moved the stored number on.
    void Finish(int level, bool quests = false) {
        auto* repository = Storage::Find<GameDataRepository>();
        auto bridge = repository->GetUpdateBridge();
        bridge->levelNumber = level + 1;
        bridge->isDailyQuestsEnabled = quests;
        bridge.Dispose();
        answer.reset();
        scope.Start([](WinPopupsTest* test, GameDataRepository* repository) -> engine::Task<> {
            auto popup =
                PopupManager::OpenWithResult<LevelCompletePopup, WinPopupData, LevelCompleteResult>(
                    WinPopupData{repository, nullptr, nullptr});
            test->answer = co_await popup->WaitForResult();
        }(this, repository));
        Frames(2);
    }
    std::string Counter() {
        return Find("LevelCompletePopup/Panel/Strip/Counter")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    float Fill() {
        return Find("LevelCompletePopup/Panel/Strip/Bar")
            ->GetComponent<engine::Image>()
            ->FillAmount();
    }

    LevelCompletePopup& Popup() {
        return *Find("LevelCompletePopup")->GetComponent<LevelCompletePopup>();
    }

    std::optional<LevelCompleteResult> answer;
};

TEST_F(WinPopupsTest, TheStripFillsToTheSprintsLastLevelAndThenTheChestOpens) {
    Finish(7);
    EXPECT_TRUE(Shown("LevelCompletePopup"));
    EXPECT_EQ(Counter(), "6 / 7");
    EXPECT_FLOAT_EQ(Fill(), 6.f / 7);
    Wait(1.3s);
    EXPECT_EQ(Counter(), "7 / 7");
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(Shown("ChestPopup"));
    app.Back();  // the chest is about to open: the back key must not lose it
    Frames(2);
    EXPECT_TRUE(Shown("LevelCompletePopup"));
    Wait(0.35s);
    EXPECT_TRUE(Shown("ChestPopup"));
    EXPECT_EQ(Popup().CurrentChestSprintNumber(), 1);
    PopupManager::CloseLast();
    Wait(1s);
    EXPECT_FALSE(Find("LevelCompletePopup/UpperBlocker")->ActiveSelf());
    app.Back();
    Frames(2);
    EXPECT_EQ(answer, LevelCompleteResult::Default);
}

TEST_F(WinPopupsTest, ALevelInsideASprintMovesTheStripWithoutAChest) {
    Finish(16);
    EXPECT_EQ(Counter(), "0 / 9");
    Wait(2s);
    EXPECT_EQ(Counter(), "1 / 9");
    EXPECT_FALSE(Shown("ChestPopup"));
    EXPECT_EQ(Find("LevelCompletePopup/Panel/Header")->GetComponent<engine::Text>()->GetText(),
              "Level 16 completed");
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Home");
    EXPECT_EQ(answer, LevelCompleteResult::Home);
}

TEST_F(WinPopupsTest, WithTheStripSwitchedOffThereIsNoStripAndNoChest) {
    ConfigData config = RemoteGameConfig::Data();
    config.isBonusProgressEnabled = false;
    RemoteGameConfig::SetData(config);
    Finish(7);
    Wait(2s);
    EXPECT_FALSE(Find("LevelCompletePopup/Panel/Strip")->ActiveSelf());
    EXPECT_FALSE(Shown("ChestPopup"));
}

TEST_F(WinPopupsTest, TheQuestTutorialHoldsTheBackKeyUntilTheQuestButtonIsTapped) {
    Finish(1, /*quests=*/true);
    Wait(2s);
    EXPECT_TRUE(Find("LevelCompletePopup/TutorBubble")->ActiveSelf());
    EXPECT_EQ(Count("daily_quest_tutor"), 1);
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Home");  // under the dimmer
    app.Back();
    Frames(2);
    EXPECT_TRUE(Shown("LevelCompletePopup"));
    EXPECT_FALSE(answer);
    Tap("LevelCompletePopup/Quests");
    EXPECT_FALSE(Find("LevelCompletePopup/TutorBubble")->ActiveSelf());
    ASSERT_TRUE(Shown("DailyQuestPopup"));
    PopupManager::CloseLast();
    Wait(1.5s);
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Home");
    EXPECT_EQ(answer, LevelCompleteResult::Home);
}

TEST_F(WinPopupsTest, TheShopOpensAboveThePopupAndKeepsItsButtonsAway) {
    Finish(16);
    Wait(2s);
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Shop");
    Wait(0.5s);
    ASSERT_TRUE(Shown("ShopPopup"));
    // The win popup stays on the screen under the shop, but its buttons are not for now.
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Home");
    Wait(0.5s);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(Shown("ShopPopup"));
    app.Back();
    Wait(0.5s);
    EXPECT_FALSE(Shown("ShopPopup"));
    EXPECT_TRUE(Shown("LevelCompletePopup"));
    Tap("LevelCompletePopup/Panel/Buttons/Pair/Home");
    EXPECT_EQ(answer, LevelCompleteResult::Home);
}

// A quest's play button leads on to the next level: the win popup fades out behind the overlay,
// its quests button still above it. A second round of quests opened then would be answered after
// the popup had gone, leaving the overlay up with nothing to press.
TEST_F(WinPopupsTest, AfterAQuestLeadsOnTheQuestsDoNotOpenAgain) {
    Finish(5, /*quests=*/true);
    Wait(1.5s);
    auto* quests = Find("LevelCompletePopup/Quests")->GetComponent<UIButton>();
    quests->Click.Raise();
    Wait(1s);
    ASSERT_TRUE(Shown("DailyQuestPopup"));
    auto* round = Find("DailyQuestPopup")->GetComponent<DailyQuestPopup>();
    round->SetResult(DailyQuestPopupResult::MainFlow);
    round->Close();
    Frames(20);
    quests->Click.Raise();
    Wait(2s);
    EXPECT_FALSE(Shown("DailyQuestPopup"));
    EXPECT_EQ(answer, LevelCompleteResult::Continue);
}

}  // namespace
}  // namespace hm::testing

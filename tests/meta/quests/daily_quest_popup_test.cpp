/*
 * Plays the daily quest popup through taps and reads its rows back as text: claiming a reward,
 * passing midnight with the popup open, starting a quest from its row, and the blinking dot on the
 * button that leads there. Progress is put into the shared quests model before or during the test,
 * and the popup shows it row by row. Open() must come before the row helpers, which look for the
 * popup on the screen. The popup's result arrives later in the answer member, written by a
 * coroutine that waits for it.
 */
#include "meta/quests/daily_quest_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/scroll_rect.h"
#include "look/kit.h"
#include "meta/popup_fixture.h"
#include "meta/quests/daily_quest_handler.h"

namespace hm {
namespace {

using meta_testing::At;
using meta_testing::PopupTest;
using namespace std::chrono_literals;

class DailyQuestPopupTest : public PopupTest {
protected:
    // Half a minute before midnight, so a wait of 31 seconds crosses it.
    DailyQuestPopupTest() : PopupTest(At(date::year{2024} / 3 / 14, 23h + 59min + 30s)) {}

    void Open(std::shared_ptr<DailyQuestConfigProvider> provider) {
        auto handle = PopupManager::OpenWithResult<DailyQuestPopup, DailyQuestPopupData,
                                                   DailyQuestPopupResult>(
            {quests, game, Wallet(*game), std::move(provider)});
        answer.reset();
        // The lambda captures nothing and takes what it needs as parameters, because a coroutine
        // keeps its parameters but not the captures of a temporary lambda. The answer goes in by
        // reference and is a member, so it outlives this call.
        Start([](auto handle, std::optional<DailyQuestPopupResult>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        app.Frames(3);
    }
    // The named piece of a quest's row, wherever the row's layout puts it.
    engine::Node* Part(const std::string& quest, const std::string& part) {
        // The popup must be shown, since the result of Shown is used unchecked. An unknown quest
        // or part gives null; a part that is present but inactive is still returned, and Row
        // checks that itself.
        auto* popup = Shown("DailyQuestPopup")->GetComponent<DailyQuestPopup>();
        DailyQuestPanel* panel = popup->Panel(quest);
        engine::Node* found = nullptr;
        if (panel)
            panel->GetNode().Visit(
                [&](engine::Node& node) {
                    if (!found && node.Name() == part) found = &node;
                },
                true);
        return found;
    }
    void TapPart(const std::string& quest, const std::string& part) {
        engine::Node* node = Part(quest, part);
        ASSERT_NE(node, nullptr) << quest << "/" << part;
        // A row below the list's window is scrolled to first, as a player would.
        engine::Node* list = Shown("List");
        ASSERT_NE(list, nullptr);
        engine::Rect window = list->Transform().WorldRect();
        engine::Vec2 at = node->Transform().WorldRect().Center();
        if (!window.Contains(at)) {
            // Up to the top for a row above the window, down to the bottom for one below it.
            list->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(
                at.y > window.Center().y ? 1.f : 0.f);
            app.Frames(2);
        }
        // The position is read again because scrolling has moved the row. No frame is run after
        // the tap, so callers let time pass before they check its effect.
        app.TapAt(node->Transform().WorldRect().Center());
    }
    std::string Row(const std::string& quest, const std::string& part) {
        engine::Node* node = Part(quest, part);
        // A missing part and an inactive one read the same; a part that is visible but has no text
        // reads "<shown>".
        if (!node || !node->ActiveInHierarchy()) return "<hidden>";
        auto* text = node->GetComponentInChildren<engine::Text>();
        return text ? text->GetText() : "<shown>";
    }
    std::optional<DailyQuestPopupResult> answer;
};

TEST_F(DailyQuestPopupTest, ClaimPaysOnceAndMidnightStartsTheDayAgain) {
    auto provider = std::make_shared<DailyQuestConfigProvider>();
    Await(provider->Init());
    DailyQuestHandler handler(provider, DailyQuestAsset::DailyQuestAssetItems(), *quests);
    // Three wins fill win_levels, which needs 3; the single find below leaves find_differences at
    // 1 of 20.
    for (int i = 0; i < 3; ++i)
        handler.UpdateProgress(DailyQuestType::MainLevelCompletion, 0,
                               DailyQuestAchievementType::None);
    handler.UpdateProgress(DailyQuestType::ItemFinding, 0, DailyQuestAchievementType::None);

    Open(provider);
    // The 30 seconds left are less than a whole minute, so both numbers are 0.
    EXPECT_EQ(TextOf("Countdown"), "0h 0min");
    EXPECT_EQ(Row("find_differences", "Progress"), "1/20");
    EXPECT_EQ(Row("find_differences", "Title"), "Find 20 differences");
    EXPECT_EQ(Row("win_levels", "Progress"), "3/3");
    EXPECT_EQ(Row("win_levels", "Play"), "<hidden>");
    EXPECT_EQ(Row("save_progress", "Progress"), "0/1");  // offered once to a player without saves

    TapPart("win_levels", "Claim");
    app.Frames(2);
    // The 10 coins are the quest's reward, which the event below also reports.
    EXPECT_EQ(Stored().coinCount, 10);
    EXPECT_EQ(Row("win_levels", "Claim"), "<hidden>");
    EXPECT_EQ(Row("win_levels", "Done"), "<shown>");
    EXPECT_EQ(Row("win_levels", "Reward"), "<hidden>");
    auto claim = std::find(Events().begin(), Events().end(), "win_levels");
    ASSERT_NE(claim, Events().end());
    // Event names and their parameters are recorded in parallel lists, so the position of the name
    // gives its parameters.
    EXPECT_EQ(recorder->parameters[claim - Events().begin()],
              (EventParams{{"RepetitionCount", 3}, {"AchievementValue", 0}, {"RewardValue", 10}}));

    app.Wait(31s);  // past local midnight with the popup open
    EXPECT_EQ(Row("find_differences", "Progress"), "0/20");
    EXPECT_EQ(Row("win_levels", "Progress"), "0/3");
    // The new day's good day is ready to claim although the test reported nothing after midnight.
    EXPECT_EQ(Row("good_day", "Claim"), GetText("quest_claim"));
    EXPECT_EQ(TextOf("Countdown"), "23h 59min");
    // The reset clears the quests' progress, not the coins already paid.
    EXPECT_EQ(Stored().coinCount, 10);
}

TEST_F(DailyQuestPopupTest, PlayTakesThePlayerWhereTheQuestIsDone) {
    auto provider = std::make_shared<DailyQuestConfigProvider>();
    Await(provider->Init());
    Open(provider);
    TapPart("watch_video", "Play");
    // Leaves the rewarded video time to finish before the row is read.
    app.Wait(5.5s);
    EXPECT_EQ(Row("watch_video", "Claim"), GetText("quest_claim"));
    // Watching a video is done from within the popup, so it stays open; the daily stages are
    // played elsewhere, so that Play closes it with an answer.
    EXPECT_TRUE(IsOpen("DailyQuestPopup"));

    TapPart("win_daily_stages", "Play");
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, DailyQuestPopupResult::DailyFlow);
    EXPECT_TRUE(Sent("daily_quests_play_daily"));
    EXPECT_TRUE(game->IsDailyQuestSaveProgressUsed());
}

TEST_F(DailyQuestPopupTest, TheQuestButtonBlinksOnlyWhileARewardWaits) {
    DailyQuestButton* button = nullptr;
    engine::Node* dot = nullptr;
    {
        // The inner block ends the batch before any frame runs, with the dot already assigned to
        // the button.
        engine::SceneManager::BuildBatch batch(app.App().Scenes());
        engine::Node& screen = look::CanvasRoot(app.App().Scenes().PersistentScene(), "Lobby");
        engine::Node& node = screen.AddChild("Quests");
        button = &node.AddComponent<DailyQuestButton>();
        dot = &node.AddChild("Blink");
        button->blink = dot;
    }
    app.Frames(2);
    button->UpdateState();
    EXPECT_FALSE(dot->ActiveSelf()) << "nothing to claim";

    // A count of 1 completes the quest with one report, which makes a reward wait.
    quests->IncreaseQuestProgress("win_levels", 1);
    button->UpdateState();
    // Looked at between the beats: half a second on, half a second off.
    std::vector<bool> seen;
    // The quarter-second offset puts the looks at 0.25, 0.75, 1.25 and 1.75 seconds, in the middle
    // of each half-second beat, so a small timing shift cannot change what is seen.
    app.Wait(0.25s);
    for (int half = 0; half < 4; ++half) {
        seen.push_back(dot->ActiveSelf());
        app.Wait(0.5s);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));

    // Claimed: the next refresh hides the dot, and it stays hidden.
    quests->SetQuestRewardReceiving("win_levels");
    button->UpdateState();
    app.Wait(1.5s);
    EXPECT_FALSE(dot->ActiveSelf());
}

}  // namespace
}  // namespace hm

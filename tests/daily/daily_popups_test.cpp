/*
 * Opens the daily popups through PopupManager, acts on them by tap, back key or raised event, and
 * checks the answer each gives. Open starts a coroutine that waits for the popup's result and
 * writes it into an optional held by the test. A test therefore opens a popup, looks at its nodes,
 * presses something, and then runs frames until the optional is filled; an optional still empty
 * means the popup is still waiting.
 */
#include "daily/daily_popups.h"

#include <gtest/gtest.h>

#include "daily/daily_fixture.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "meta/meta_popups.h"
#include "meta/shop/shop_popup.h"

namespace hm::daily {
namespace {

class DailyPopupsTest : public testing::DailyScreenTest {
protected:
    DailyPopupsTest() {
        RegisterMetaTemplates();
        // The shop is installed too because the bonus result's hidden button opens it.
        InstallPopups({BuildMonthCompletePopup, BuildBonusCompletePopup, BuildDailyPromoPopup,
                       BuildShopPopup});
        app.Frames(2);
    }

    // TPopup is named by the caller, while TResult comes from the optional and TData from the
    // arguments. It returns with the popup open and normally unanswered.
    template <typename TPopup, typename TResult, typename... TData>
    std::optional<TResult>& Open(std::optional<TResult>& answer, TData... data) {
        auto handle = PopupManager::OpenWithResult<TPopup, TData..., TResult>(data...);
        EXPECT_TRUE(handle);
        // The lambda captures nothing: handle and answer are parameters, so they live in the
        // coroutine's frame after the temporary lambda is gone.
        _tasks.Start([](auto handle, std::optional<TResult>& answer) -> engine::Task<> {
            answer = co_await handle->WaitForResult();
        }(handle, answer));
        app.Wait(std::chrono::milliseconds(500));
        return answer;
    }
    // The component sits on the popup's root, one level above Panel. Call it only while the popup
    // is open.
    BonusCompletePopup& Result() {
        return *InPopup("BonusCompletePopup", "Panel").Parent()->GetComponent<BonusCompletePopup>();
    }

    engine::TaskScope _tasks;
};

TEST_F(DailyPopupsTest, TheMonthCompletePopupLeadsToTheBonusOrHome) {
    std::optional<MonthCompletePopup::ResultType> answer;
    Open<MonthCompletePopup>(answer);
    TapOn(InPopup("MonthCompletePopup", "Panel/Bonus"));
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, MonthCompletePopup::ResultType::BonusLevel);

    // Without the reset, the first answer would satisfy the next wait at once.
    answer.reset();
    Open<MonthCompletePopup>(answer);
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, MonthCompletePopup::ResultType::Home);
}

TEST_F(DailyPopupsTest, TheBonusResultShowsTheScoreInTheRightLook) {
    struct Case {
        int score;
        const char* text;
        bool full;
        BonusCompletePopup::ResultType tap;
        const char* button;
    };
    // Each row pairs a score with a different button, so three rows also cover three answers. A
    // score of 16 shows as it is, not cut to 15, and counts as full.
    for (Case c : {Case{14, "14/15", false, BonusCompleteResult::Continue, "Panel/Continue"},
                   Case{15, "15/15", true, BonusCompleteResult::TryAgain, "Panel/TryAgain"},
                   Case{16, "16/15", true, BonusCompleteResult::Home, "Panel/Close"}}) {
        SCOPED_TRACE(c.score);
        // Events add up over the rows, so only the difference counts: the row for 16 starts at 1
        // and ends at 2.
        int before = analytics->Count("BonusLevelCompleted");
        std::optional<BonusCompletePopup::ResultType> answer;
        Open<BonusCompletePopup>(answer, BonusCompleteData{nullptr, c.score});
        EXPECT_EQ(
            InPopup("BonusCompletePopup", "Panel/Score").GetComponent<engine::Text>()->GetText(),
            c.text);
        EXPECT_EQ(InPopup("BonusCompletePopup", "Panel/Full").ActiveSelf(), c.full);
        EXPECT_EQ(Result()._notFullBonusComplete->ActiveSelf(), !c.full);
        EXPECT_FALSE(Result()._shopButton->GetNode().ActiveSelf());
        EXPECT_EQ(analytics->Count("BonusLevelCompleted") - before, c.full ? 1 : 0);
        TapOn(InPopup("BonusCompletePopup", c.button));
        ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.tap);
    }
}

TEST_F(DailyPopupsTest, MoreGamesOpensOverTheResultWhichStillWaits) {
    int opened = 0;
    BonusCompletePopup::SetMoreGamesOpener([&] { ++opened; });
    std::optional<BonusCompletePopup::ResultType> answer;
    Open<BonusCompletePopup>(answer, BonusCompleteData{nullptr, 3});
    TapOn(InPopup("BonusCompletePopup", "Panel/MoreGames"));
    EXPECT_EQ(opened, 1);
    // Opening more games is not an answer, so the wait goes on until the back key.
    EXPECT_FALSE(answer);
    // Closed by the back key, the result answers its default.
    app.Back();
    ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, BonusCompleteResult::Default);
}

// The shop is not offered on the bonus result, but its button, though hidden, is wired.
TEST_F(DailyPopupsTest, TheBonusResultsHiddenShopButtonStillOpensTheShopOverIt) {
    GameDataRepository* game = Await(Storage::GetRepository<GameDataRepository>());
    ASSERT_TRUE(game);
    std::optional<BonusCompletePopup::ResultType> answer;
    Open<BonusCompletePopup>(answer, BonusCompleteData{game, 15});
    EXPECT_FALSE(Result()._shopButton->GetNode().ActiveInHierarchy());
    // The event is raised directly, since a hidden button cannot be tapped.
    Result()._shopButton->Click.Raise();
    ASSERT_TRUE(app.WaitUntil([] {
        auto* top = dynamic_cast<ViewManager::BaseContext*>(PopupManager::TopPopup().get());
        return top && dynamic_cast<ShopPopup*>(top->View);
    }));
    // The shop lies on top and the result beneath it has not been answered.
    EXPECT_FALSE(answer);
}

TEST_F(DailyPopupsTest, TheInvitationAnswersNowOrLater) {
    // Both literals decay to const char*, so the pairs share one type despite their different
    // lengths.
    for (auto [button, expected] : {std::pair{"Panel/TryNow", DailyPromoResult::TryNow},
                                    std::pair{"Panel/TryLater", DailyPromoResult::TryLater}}) {
        std::optional<DailyPromoPopup::ResultType> answer;
        Open<DailyPromoPopup>(answer);
        TapOn(InPopup("DailyPromoPopup", button));
        ASSERT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, expected);
    }
}

}  // namespace
}  // namespace hm::daily

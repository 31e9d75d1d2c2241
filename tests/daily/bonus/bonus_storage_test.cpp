/*
 * Runs the bonus storage screen on its real scene, with the date set to 20 March 2026. Progress
 * goes into the two repositories first; `Open` then fetches from them, builds the context and
 * listens to its controller. What the test reads back is the nodes of the view, found by path, and
 * the events that taps set off.
 */
#include "daily/bonus/bonus_storage.h"

#include <gtest/gtest.h>

#include "daily/daily_fixture.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"

namespace hm::daily {
namespace {

using testing::OnDate;

class BonusStorageTest : public testing::DailyScreenTest {
protected:
    // The configuration and the scene are registered before the repositories are awaited and any
    // screen is opened.
    BonusStorageTest() : DailyScreenTest(OnDate(2026, 3, 20)) {
        Config::Register();
        RegisterBonusStorageScene(runtime.Scenes());
        days = Await(DailyDataRepository::Get());
        bonuses = Await(BonusStorageDataRepository::Get());
    }
    // Set the progress before calling this, so that the two fetches and `Init` see it.
    BonusStorageController& Open() {
        days->FetchLevels();
        bonuses->FetchData();
        context = std::make_shared<BonusStorageContext>(std::make_shared<BonusStorageModule>());
        EXPECT_TRUE(Await(context->Init()));
        app.Frames(2);
        subscriptions += context->Controller()->BonusLevelChoosed.Subscribe(
            [this](const BonusGameLevelData& data) { chosen = data; });
        subscriptions += context->Controller()->HomeClicked.Subscribe([this] { ++homes; });
        return *context->Controller();
    }
    // `path` starts below Months. The node must exist and carry a `Text`, as the component is used
    // unchecked.
    std::string TextOf(const std::string& path) {
        return Find("BonusStorageView/Months/" + path).GetComponent<engine::Text>()->GetText();
    }

    DailyDataRepository* days = nullptr;
    BonusStorageDataRepository* bonuses = nullptr;
    std::shared_ptr<BonusStorageContext> context;
    engine::Subscriptions subscriptions;
    // Empty until a Play tap reports a month.
    std::optional<BonusGameLevelData> chosen;
    int homes = 0;
};

TEST_F(BonusStorageTest, TheYearUpToThisMonthWithScoresAndDaysToGo) {
    // A progress of 3 makes a day complete. January and February are filled to their last day;
    // 2026 is no leap year, so 28 days are enough.
    for (int d = 1; d <= 31; ++d) days->SetDailyLevelProgress(2026, 1, d, 3);
    for (int d = 1; d <= 28; ++d) days->SetDailyLevelProgress(2026, 2, d, 3);
    for (int d = 1; d <= 5; ++d) days->SetDailyLevelProgress(2026, 3, d, 3);
    // A progress of 2 leaves 6 March incomplete, so it must not lower the missing count.
    days->SetDailyLevelProgress(2026, 3, 6, 2);
    bonuses->SetBonusProgress(2026, 2, 20);
    Open();
    EXPECT_TRUE(Find("BonusStorageView/Months/Month3").ActiveSelf());
    // Months after the current one are hidden altogether, not shown as disabled.
    for (int month = 4; month <= 12; ++month)
        EXPECT_FALSE(Find("BonusStorageView/Months/Month" + std::to_string(month)).ActiveSelf());

    // January: complete, never played.
    EXPECT_TRUE(Find("BonusStorageView/Months/Month1/Active").ActiveSelf());
    EXPECT_FALSE(Find("BonusStorageView/Months/Month1/Disabled").ActiveSelf());
    EXPECT_EQ(TextOf("Month1/Active/Score"), "0/15");
    EXPECT_EQ(TextOf("Month1/Active/Name"), DailyUtils::GetText("daily_month_1"));
    EXPECT_EQ(Find("BonusStorageView/Months/Month1/Active/Logo").GetComponent<kit::Art>()->Name(),
              "month_1");
    auto fill = [&](int month) {
        return Find("BonusStorageView/Months/Month" + std::to_string(month) + "/Active/Track/Fill")
            .GetComponent<kit::FlatPanel>()
            ->Fill();
    };
    EXPECT_FLOAT_EQ(fill(1), 0.f);
    // February: a stored 20 shows as full.
    EXPECT_EQ(TextOf("Month2/Active/Score"), "15/15");
    // 20 of 15 would be a fill of 1.33; it is capped at 1.
    EXPECT_FLOAT_EQ(fill(2), 1.f);
    // March: 5 of 31 days complete, the days still to come count as missing.
    EXPECT_TRUE(Find("BonusStorageView/Months/Month3/Disabled").ActiveSelf());
    // 31 days less the 5 complete ones leaves 26. The wording around the number is left open.
    EXPECT_NE(TextOf("Month3/Disabled/Missing").find("26"), std::string::npos);

    // Play hands out the stored score, not the shown one.
    TapOn(Find("BonusStorageView/Months/Month2/Active/Play"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Month, 2);
    EXPECT_TRUE(chosen->Available);
    // The stored 20 comes through, although the label reads 15/15.
    EXPECT_EQ(chosen->MaxFoundDifferences, 20);

    TapOn(Find("BonusStorageView/Home"));
    EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace hm::daily

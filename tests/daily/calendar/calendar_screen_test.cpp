/*
 * Drives the daily calendar with taps and checks the chosen day, the month arrows, the progress
 * display and the continue button. Open builds the repository, module, context and controller,
 * then listens to the controller's events and sets the first view. The events land in fixture
 * fields, which the tests read after each tap. Progress is written before Open, or followed by
 * another SetCalendarView so that the screen takes it up.
 */
#include <gtest/gtest.h>

#include "daily/calendar/daily_controller.h"
#include "daily/daily_fixture.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"

namespace hm::daily {
namespace {

using testing::OnDate;

class CalendarScreenTest : public testing::DailyScreenTest {
protected:
    explicit CalendarScreenTest(engine::TestApp::Options options = OnDate(2026, 6, 15))
        : DailyScreenTest(options) {
        RegisterDailyScene(runtime.Scenes());
    }

    // The calendar as the daily flow opens it.
    DailyController& Open() {
        // Some tests have fetched the repository and written progress before calling Open, and
        // they rely on this Get seeing the same days.
        repository = Await(DailyDataRepository::Get());
        repository->FetchLevels();
        module = std::make_shared<DailyModule>();
        context = std::make_shared<DailyContext>(module, repository);
        EXPECT_TRUE(Await(context->Init()));
        DailyController& controller = *context->Controller();
        // The listeners must be in place before SetCalendarView below, because setting the view
        // already announces a chosen day. Subscribed later, selected would still be empty when
        // Open returns.
        subscriptions +=
            controller.DaySelected.Subscribe([this](const DailyLevel& level) { selected = level; });
        subscriptions += controller.LevelClicked.Subscribe([this] { ++levelClicks; });
        subscriptions += controller.MonthSelected.Subscribe(
            [this](const MonthSelectedEventArgs& args) { monthChosen = args; });
        // As the flow does once it listens.
        const DailyLevel& day = repository->DailyLevelSelected();
        controller.SetCalendarView(day.Year, day.Month, day.Day, true);
        app.Frames(2);
        return controller;
    }
    // Cells are numbered from 0 in reading order, seven to a week: cell 16 is Week2/Day2.
    engine::Node& Cell(int cell) {
        return Find("DailyView/Calendar/Month/Week" + std::to_string(cell / 7) + "/Day" +
                    std::to_string(cell % 7));
    }
    DayView& DayAt(int cell) { return *Cell(cell).GetComponent<DayView>(); }
    // Three stages make a day complete.
    void CompleteMonth(int year, int month, int days) {
        for (int d = 1; d <= days; ++d) repository->SetDailyLevelProgress(year, month, d, 3);
    }

    DailyDataRepository* repository = nullptr;
    std::shared_ptr<DailyModule> module;
    std::shared_ptr<DailyContext> context;
    // Declared after the context, so the subscriptions are destroyed before the context through
    // which the controller was reached.
    engine::Subscriptions subscriptions;
    std::optional<DailyLevel> selected;
    int levelClicks = 0;
    std::optional<MonthSelectedEventArgs> monthChosen;
};

// June 2026 starts on a Monday: day d sits in cell d.
TEST_F(CalendarScreenTest, TheCurrentMonthOpensOnTodayAndKeepsTheFutureShut) {
    DailyController& controller = Open();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->ToString(), "[2026.6.15] Stage = 0");
    EXPECT_EQ(repository->DailyLevelSelected().Day, 15);
    EXPECT_TRUE(DayAt(15).IsSelected());
    // Cells 0 and 31 lie just outside June's 30 days and hold no data.
    EXPECT_FALSE(DayAt(0).Data());
    EXPECT_FALSE(DayAt(31).Data());
    EXPECT_TRUE(DayAt(30).Data());
    EXPECT_EQ(controller.View()->Month().TotalMonthDays, 30);
    EXPECT_TRUE(Find("DailyView/Calendar/Previous").ActiveSelf());
    // June is the current month, so there is no later one to move to.
    EXPECT_FALSE(Find("DailyView/Calendar/Next").ActiveSelf());

    // Neither a day to come nor an empty cell takes a tap; an earlier day does.
    TapOn(Cell(16));
    TapOn(Cell(0));
    EXPECT_EQ(selected->Day, 15);
    TapOn(Cell(3));
    EXPECT_EQ(selected->Day, 3);
    EXPECT_TRUE(DayAt(3).IsSelected());
    EXPECT_FALSE(DayAt(15).IsSelected());

    // June is not complete, so the button starts the chosen day through LevelClicked and leaves
    // MonthSelected silent.
    TapOn(Find("DailyView/Continue"));
    EXPECT_EQ(levelClicks, 1);
    EXPECT_FALSE(monthChosen);
}

TEST_F(CalendarScreenTest, DaysShowTheirStagesAndOnlyCompleteDaysCount) {
    repository = Await(DailyDataRepository::Get());
    repository->SetDailyLevelProgress(2026, 6, 1, 3);
    repository->SetDailyLevelProgress(2026, 6, 2, 2);
    DailyController& controller = Open();
    // The 2nd has two of its three stages done and does not count towards the month.
    EXPECT_EQ(controller.View()->Month().CompletedDays, 1);
    EXPECT_TRUE(DayAt(1).completeView->ActiveSelf());
    EXPECT_FALSE(DayAt(1)._text->GetNode().ActiveSelf());
    EXPECT_TRUE(DayAt(2)._progressbar->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(DayAt(2)._progressbar->Value(), 2.f / 3);
    EXPECT_EQ(Find("DailyView/MonthProgress/Days").GetComponent<engine::Text>()->GetText(),
              "1 / 30");
}

TEST_F(CalendarScreenTest, ACompleteMonthOffersItsBonusAndOneMissingDayTakesItBack) {
    repository = Await(DailyDataRepository::Get());
    CompleteMonth(2026, 5, 31);
    // The 10th serves to bring Open to May, as Open takes its month from the repository's selected
    // day. It does not stay chosen, because it is already complete.
    repository->SetDailyLevelSelected(DailyLevel(date::local_days{date::year{2026} / 5 / 10}, 0));
    DailyController& controller = Open();
    // Every day is done: the last one is chosen.
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Day, 31);
    EXPECT_TRUE(controller.View()->AdIconShown());
    EXPECT_EQ(controller.View()->continueButtonLabel->GetText(),
              DailyUtils::GetText("texts_playbonus"));
    // The pointer is kept and read again after the view is set anew, so the test expects this same
    // component to change its picture.
    auto* logo = dynamic_cast<kit::Art*>(controller.View()->monthProgressBar->_imageComplete.Get());
    ASSERT_TRUE(logo);
    // A month without a config of its own shows the trophy.
    EXPECT_EQ(logo->Name(), Config::GetMonthConfig(5) ? Config::GetMonthConfig(5)->Logo
                                                      : std::string("icon_trophy"));
    // In a complete month the same button asks for the month's bonus, and no level click may come
    // with it.
    TapOn(Find("DailyView/Continue"));
    ASSERT_TRUE(monthChosen);
    EXPECT_EQ(monthChosen->Month, 5);
    EXPECT_EQ(levelClicks, 0);

    repository->SetDailyLevelProgress(2026, 5, 7, 2);
    // A day of -1 leaves the choice to the calendar. The 7th, now down to two stages, is the one
    // day of May still to play.
    controller.SetCalendarView(2026, 5, -1, false);
    EXPECT_EQ(selected->Day, 7);
    EXPECT_EQ(logo->Name(), "icon_lock");
    EXPECT_FALSE(controller.View()->AdIconShown());
    EXPECT_EQ(controller.View()->continueButtonLabel->GetText(), DailyUtils::GetText("text_play"));
    TapOn(Find("DailyView/Continue"));
    EXPECT_EQ(levelClicks, 1);
}

TEST_F(CalendarScreenTest, PastDaysAskForAnAdOnlyWhenTheTuningSaysSo) {
    DailyController& controller = Open();
    TapOn(Cell(3));
    EXPECT_FALSE(controller.View()->AdIconShown());
    // The setting changes while the screen is open, and the next tap must already follow it. The
    // 4th then asks for an ad, while the 15th, being today, does not.
    SetRemote([](ConfigData& config) { config.DailyAdsRewarded = true; });
    TapOn(Cell(4));
    EXPECT_TRUE(controller.View()->AdIconShown());
    TapOn(Cell(15));
    EXPECT_FALSE(controller.View()->AdIconShown());
}

TEST_F(CalendarScreenTest, TheArrowsStayWithinTheOpenMonths) {
    SetRemote([](ConfigData& config) { config.AvailableDailyMonth = 6; });
    DailyController& controller = Open();
    // Six open months counted from June reach back to January, five steps away, where the arrow
    // back disappears.
    for (int back = 0; back < 5; ++back) TapOn(Find("DailyView/Calendar/Previous"));
    date::year_month_day shown{controller.SelectedMonthDateTime()};
    EXPECT_EQ(shown.month(), date::January);
    EXPECT_FALSE(Find("DailyView/Calendar/Previous").ActiveSelf());
    EXPECT_TRUE(Find("DailyView/Calendar/Next").ActiveSelf());
    // January's last day is picked; moving on clips it into February.
    EXPECT_EQ(selected->Day, 31);
    TapOn(Find("DailyView/Calendar/Next"));
    EXPECT_EQ(date::year_month_day{controller.SelectedMonthDateTime()}.month(), date::February);
    EXPECT_EQ(selected->Month, 2);
    EXPECT_EQ(selected->Day, 28);

    // With one open month, June is the earliest and the latest at once, so both arrows are hidden.
    SetRemote([](ConfigData& config) { config.AvailableDailyMonth = 1; });
    controller.SetCalendarView(2026, 6, -1, false);
    EXPECT_FALSE(Find("DailyView/Calendar/Previous").ActiveSelf());
    EXPECT_FALSE(Find("DailyView/Calendar/Next").ActiveSelf());
}

// Runs the same screen with today just after the turn of the year, where one step back has to
// change the year along with the month.
class CalendarAtNewYearTest : public CalendarScreenTest {
protected:
    CalendarAtNewYearTest() : CalendarScreenTest(OnDate(2027, 1, 2)) {}
};

TEST_F(CalendarAtNewYearTest, DecemberIsOneStepBack) {
    DailyController& controller = Open();
    TapOn(Find("DailyView/Calendar/Previous"));
    date::year_month_day shown{controller.SelectedMonthDateTime()};
    EXPECT_EQ(shown.year(), date::year{2026});
    EXPECT_EQ(shown.month(), date::December);
    // December 2026 starts on a Tuesday; its last day is cell 32.
    EXPECT_EQ(selected->Day, 31);
    EXPECT_TRUE(DayAt(32).IsSelected());
    EXPECT_FALSE(DayAt(33).Data());
}

}  // namespace
}  // namespace hm::daily

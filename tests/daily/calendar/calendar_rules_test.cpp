/*
 * Checks the calendar's date rules without opening a screen: where days fall in the month grid,
 * which months are open, how a day carries over to another month, which day is chosen first and
 * how a day cell looks. The fixture sets a pretend today on the headless host and the number of
 * open months in the remote config, and the tests then call the rules directly. The rules for open
 * months and for the day to choose take no date for today, so SetToday has to run before them.
 */
#include "daily/calendar/calendar_rules.h"

#include <gtest/gtest.h>

#include "content/remote_config/remote_game_config.h"
#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"

namespace hm::daily {
namespace {

using date::local_days;
using date::year;

class CalendarRulesTest : public ::testing::Test {
protected:
    // Ten in the morning UTC keeps the same calendar date in any zone from ten hours behind UTC to
    // just under fourteen ahead.
    void SetToday(int y, unsigned m, unsigned d, int availableMonths = 18) {
        host.SetDate(date::sys_days{year{y} / m / d} + std::chrono::hours(10));
        // The current settings are copied and written back with one value changed, so the rest of
        // the config stays as it was.
        ConfigData config = RemoteGameConfig::Data();
        config.AvailableDailyMonth = availableMonths;
        RemoteGameConfig::SetData(config);
    }
    DailyLevelViewData Day(int y, unsigned m, unsigned d, int stages) {
        return DailyLevelViewData(date::local_seconds{local_days{year{y} / m / d}}, stages);
    }

    // The runtime is built on the host, so the host comes first: members are built in this order
    // and destroyed in reverse.
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

// Cells count from 0 at the Sunday of the first week, seven to a row, so day d lies in cell
// FirstCell + d - 1. August 2026 starts in cell 6, which puts day 31 in cell 36: row 36 / 7 = 5,
// column 36 % 7 = 1.
TEST_F(CalendarRulesTest, MonthsLieOnSixWeeksFromSunday) {
    struct Case {
        int year, month;
        int firstCell, days, lastCell, lastRow, lastColumn;
    };
    for (Case c : {
             Case{2024, 2, 4, 29, 32, 4, 4},  // leap February, from a Thursday
             Case{2026, 2, 0, 28, 27, 3, 6},  // a Sunday start fills exactly four weeks
             Case{2026, 8, 6, 31, 36, 5, 1},  // 31 days from a Saturday reach the last row
             Case{2025, 2, 6, 28, 33, 4, 5}, Case{2026, 12, 2, 31, 32, 4, 4},
             Case{2027, 1, 5, 31, 35, 5, 0},  // across the turn of the year
         }) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        MonthGrid grid = MonthGrid::Of(c.year, c.month);
        EXPECT_EQ(grid.FirstCell, c.firstCell);
        EXPECT_EQ(grid.Days, c.days);
        int last = grid.CellOfDay(grid.Days);
        EXPECT_EQ(last, c.lastCell);
        EXPECT_EQ(MonthGrid::Row(last), c.lastRow);
        EXPECT_EQ(MonthGrid::Column(last), c.lastColumn);
        EXPECT_EQ(grid.DayOfCell(c.firstCell), 1);
        // For a month that starts on a Sunday this asks about cell -1, so a cell before the grid
        // must give no day as well.
        EXPECT_FALSE(grid.DayOfCell(c.firstCell - 1));
        EXPECT_FALSE(grid.DayOfCell(last + 1));
    }
}

// The number of available months includes the current one. With 18 open in August 2026 the
// earliest is 17 months back, March 2025, and February is already shut. With 1 open, nothing but
// the current month is left.
TEST_F(CalendarRulesTest, OpenMonthsRunFromTheFirstToToday) {
    struct Case {
        int todayYear;
        unsigned todayMonth, todayDay;
        int available;
        int year, month;
        bool open;
    };
    for (Case c : {
             Case{2026, 8, 31, 18, 2025, 3, true},  // 17 months back, the day clipped
             Case{2026, 8, 31, 18, 2025, 2, false},
             Case{2026, 8, 31, 18, 2026, 8, true},
             Case{2026, 8, 31, 18, 2026, 9, false},
             Case{2026, 8, 31, 18, 2027, 1, false},
             Case{2027, 1, 5, 18, 2026, 12, true},  // the turn of the year
             Case{2027, 1, 5, 18, 2025, 8, true},
             Case{2027, 1, 5, 18, 2025, 7, false},
             Case{2027, 1, 5, 18, 2027, 2, false},
             Case{2027, 1, 5, 1, 2027, 1, true},  // only the current month
             Case{2027, 1, 5, 1, 2026, 12, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.todayYear << "-" << c.todayMonth << " with "
                                        << c.available << ": " << c.year << "-" << c.month);
        SetToday(c.todayYear, c.todayMonth, c.todayDay, c.available);
        EXPECT_EQ(CalendarBounds::Current().Available(c.year, c.month), c.open);
    }
}

// A day the target month lacks becomes that month's last day instead of spilling over: 31 January
// 2026 moved by one gives 28 February, not 3 March.
TEST_F(CalendarRulesTest, MovingAMonthClipsTheDay) {
    EXPECT_EQ(ShiftMonth(local_days{year{2026} / 1 / 31}, 1), local_days{year{2026} / 2 / 28});
    EXPECT_EQ(ShiftMonth(local_days{year{2024} / 1 / 31}, 1), local_days{year{2024} / 2 / 29});
    EXPECT_EQ(ShiftMonth(local_days{year{2027} / 1 / 15}, -1), local_days{year{2026} / 12 / 15});
    EXPECT_EQ(ShiftMonth(local_days{year{2026} / 12 / 31}, 1), local_days{year{2027} / 1 / 31});
}

// The answer is a position in the list, one less than the day of the month, so 14 stands for the
// 15th. A day is complete at three stages; the 13th with two stages is still to play and gives 12.
TEST_F(CalendarRulesTest, TheCalendarPicksTheLatestDayStillToPlay) {
    SetToday(2026, 6, 15);
    // Takes pairs of day and stages; days not named have no stages done.
    auto month = [&](std::initializer_list<std::pair<unsigned, int>> stages, unsigned days) {
        std::vector<DailyLevelViewData> list;
        for (unsigned d = 1; d <= days; ++d) list.push_back(Day(2026, 6, d, 0));
        for (auto [d, s] : stages) list[d - 1] = Day(2026, 6, d, s);
        return list;
    };
    // Today, not the days still to come.
    EXPECT_EQ(AutoSelectedDay(month({}, 30)), 14);
    // Today is done: the latest earlier day still to complete.
    EXPECT_EQ(AutoSelectedDay(month({{15, 3}, {14, 3}, {13, 2}}, 30)), 12);
    // Everything open is done: today all the same.
    std::vector<DailyLevelViewData> done = month({}, 30);
    // Days 16 to 30 keep zero stages, so this also shows that an unfinished day after today is not
    // chosen.
    for (unsigned d = 1; d <= 15; ++d) done[d - 1] = Day(2026, 6, d, 3);
    EXPECT_EQ(AutoSelectedDay(done), 14);
    // A past month entirely done: its last day.
    std::vector<DailyLevelViewData> may;
    for (unsigned d = 1; d <= 31; ++d) may.push_back(Day(2026, 5, d, 3));
    EXPECT_EQ(AutoSelectedDay(may), 30);
    // A month still to come: nothing.
    std::vector<DailyLevelViewData> july;
    for (unsigned d = 1; d <= 31; ++d) july.push_back(Day(2026, 7, d, 0));
    EXPECT_FALSE(AutoSelectedDay(july));
}

// Progress is the stages done out of three, but the third stage brings the complete mark in place
// of both number and bar, and the value falls back to 0. The 16th is one day after today, so its
// number is dimmed.
TEST_F(CalendarRulesTest, DayCellsShowTheirStages) {
    SetToday(2026, 6, 15);
    struct Case {
        unsigned day;
        int stages;
        bool number, mark, progress, dimmed;
        float value;
    };
    for (Case c : {
             Case{1, 3, false, true, false, false, 0},
             Case{2, 2, true, false, true, false, 2.f / 3},
             Case{3, 1, true, false, true, false, 1.f / 3},
             Case{4, 0, true, false, false, false, 0},
             Case{16, 0, true, false, false, true, 0},
         }) {
        SCOPED_TRACE(c.day);
        DailyLevelViewData data = Day(2026, 6, c.day, c.stages);
        DayCellLook look = DayCellLook::Of(&data);
        EXPECT_EQ(look.ShowNumber, c.number);
        EXPECT_EQ(look.ShowCompleteMark, c.mark);
        EXPECT_EQ(look.ShowProgress, c.progress);
        EXPECT_EQ(look.NumberDimmed, c.dimmed);
        EXPECT_FLOAT_EQ(look.Progress, c.value);
    }
    // Null stands for a cell that holds no day of the month.
    DayCellLook empty = DayCellLook::Of(nullptr);
    EXPECT_FALSE(empty.ShowNumber || empty.ShowCompleteMark || empty.ShowProgress);
}

}  // namespace
}  // namespace hm::daily

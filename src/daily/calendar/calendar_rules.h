#pragma once

// The calendar's rules as plain values, free of the screen: where a day sits in the grid of
// six weeks, which months are open, which day the calendar picks by itself, and how a day
// cell looks.

#include <optional>
#include <vector>

#include <date/date.h>

#include "daily/data/daily_types.h"

namespace hm::daily {

inline constexpr int CalendarRows = 6;
inline constexpr int CalendarColumns = 7;
inline constexpr int CalendarCells = CalendarRows * CalendarColumns;

// One month laid on the grid. Columns run Sunday to Saturday; day d sits in cell
// FirstCell + d - 1, so a month never reaches past cell 36.
struct MonthGrid {
    int FirstCell = 0;  // the weekday of the 1st, Sunday 0
    int Days = 0;

    static MonthGrid Of(int year, int month);
    int CellOfDay(int day) const { return FirstCell + day - 1; }
    // 1..Days, or none for a cell before the 1st or after the last day.
    std::optional<int> DayOfCell(int cell) const;
    static int Row(int cell) { return cell / CalendarColumns; }
    static int Column(int cell) { return cell % CalendarColumns; }
};

// The first calendar month and today, the two ends of what the calendar opens.
struct CalendarBounds {
    date::year_month First;
    date::year_month Last;

    // From the running game's date and "available_daily_month".
    static CalendarBounds Current();
    bool Available(int year, int month) const;
};

// The same date one month on or back, its day clipped to the target month's length.
date::local_days ShiftMonth(date::local_days date, int months);

// The day the calendar picks by itself among a month's days (index into `days`, day 1 first):
// the latest available day still to complete, else the latest available day, else none.
std::optional<int> AutoSelectedDay(const std::vector<DailyLevelViewData>& days);

// How a day cell is drawn.
struct DayCellLook {
    bool ShowNumber = false;
    bool ShowCompleteMark = false;
    bool ShowProgress = false;
    float Progress = 0;         // completed stages / stages
    bool NumberDimmed = false;  // a day still to come

    static DayCellLook Of(const DailyLevelViewData* day);
};

}  // namespace hm::daily

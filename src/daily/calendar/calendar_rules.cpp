/*
 * Works out the calendar's decisions from dates and day records, with no access to nodes or
 * widgets. Grid positions and open months come from date arithmetic, while the day to pick and the
 * look of a cell come from DailyLevelViewData. The results are returned as values, and Config
 * supplies the first month, today's date and the number of stages.
 */
#include "daily/calendar/calendar_rules.h"

#include <algorithm>

#include "daily/data/daily_config.h"

namespace hm::daily {

MonthGrid MonthGrid::Of(int year, int month) {
    date::year_month ym{date::year{year}, date::month{static_cast<unsigned>(month)}};
    // A month outside 1 to 12 gives a grid with no days, for which DayOfCell returns none for
    // every cell.
    if (!ym.ok()) return {};
    date::weekday first{date::sys_days{ym / 1}};
    return {static_cast<int>(first.c_encoding()),
            static_cast<int>(static_cast<unsigned>((ym / date::last).day()))};
}

std::optional<int> MonthGrid::DayOfCell(int cell) const {
    // March 2024 starts on a Friday, so FirstCell is 5: cell 5 is day 1, cell 35 is day 31, and
    // cells 4 and 36 give none.
    int day = cell - FirstCell + 1;
    if (day < 1 || day > Days) return std::nullopt;
    return day;
}

CalendarBounds CalendarBounds::Current() {
    date::year_month_day today{Config::CurrentDate()};
    return {date::year_month{date::year{Config::StartYear()},
                             date::month{static_cast<unsigned>(Config::StarMonth())}},
            date::year_month{today.year(), today.month()}};
}

bool CalendarBounds::Available(int year, int month) const {
    date::year_month ym{date::year{year}, date::month{static_cast<unsigned>(month)}};
    // Both end months count as open. The ok test comes first because a month such as 13 could
    // otherwise still compare as lying between them.
    return ym.ok() && First <= ym && ym <= Last;
}

date::local_days ShiftMonth(date::local_days date, int months) {
    date::year_month_day ymd{date};
    date::year_month target = date::year_month{ymd.year(), ymd.month()} + date::months{months};
    date::day last = (target / date::last).day();
    // 31 January 2024 moved by one month becomes 29 February. Moving on again gives 29 March,
    // since the clipped day is not remembered.
    return date::local_days{target / std::min(ymd.day(), last)};
}

std::optional<int> AutoSelectedDay(const std::vector<DailyLevelViewData>& days) {
    std::optional<int> latestAvailable;
    // Going from the last day back, the first open day met is the latest one. It is kept as the
    // fallback while the search goes on for one not yet completed: with days 1 to 5 open and 4 and
    // 5 complete, index 2 (day 3) is returned.
    for (int i = static_cast<int>(days.size()) - 1; i >= 0; --i) {
        if (!days[i].AvailableDay) continue;
        if (!latestAvailable) latestAvailable = i;
        if (!days[i].Completed()) return i;
    }
    return latestAvailable;
}

DayCellLook DayCellLook::Of(const DailyLevelViewData* day) {
    DayCellLook look;
    if (!day) return look;
    look.NumberDimmed = !day->AvailableDay;
    if (day->Completed()) {
        look.ShowCompleteMark = true;
        // A completed day shows its mark in place of the number and never the stage bar.
        return look;
    }
    look.ShowNumber = true;
    if (day->AvailableDay && day->CompletedStages > 0) {
        look.ShowProgress = true;
        look.Progress =
            static_cast<float>(day->CompletedStages) / static_cast<float>(Config::LevelStages());
    }
    return look;
}

}  // namespace hm::daily

/*
 * Builds the two forms of a calendar day, one with a stage and one with a completed count, and
 * converts between them through their date and number. Both constructors clamp the number and
 * split the date, so Year, Month and Day start out agreeing with Date.
 */
#include "daily/data/daily_types.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/data/daily_config.h"

namespace hm::daily {
namespace {
struct Parts {
    int year, month, day;
};
// Flooring drops the time of day: 2026-03-05 23:59:59 gives 2026, 3, 5.
Parts PartsOf(date::local_seconds when) {
    date::year_month_day ymd{std::chrono::floor<date::days>(when)};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}
int ClampStage(int stage) {
    return std::clamp(stage, 0, Config::LevelStages());
}
}  // namespace

DailyLevel::DailyLevel(date::local_seconds date, int stage) : Date(date), Stage(ClampStage(stage)) {
    Parts parts = PartsOf(date);
    Year = parts.year;
    Month = parts.month;
    Day = parts.day;
}

DailyLevel::DailyLevel(const DailyLevelViewData& view)
    : DailyLevel(view.Date, view.CompletedStages) {}

std::string DailyLevel::ToString() const {
    return fmt::format("[{}.{}.{}] Stage = {}", Year, Month, Day, Stage);
}

DailyLevelViewData::DailyLevelViewData(date::local_seconds date, int completedStages)
    : Date(date), CompletedStages(ClampStage(completedStages)) {
    Parts parts = PartsOf(date);
    Year = parts.year;
    Month = parts.month;
    Day = parts.day;
    // Compared in whole days, so any hour of today counts as available. The answer is fixed at
    // construction and does not follow a later change of day.
    AvailableDay = std::chrono::floor<date::days>(date) <= Config::CurrentDate();
}

DailyLevelViewData::DailyLevelViewData(const DailyLevel& level)
    : DailyLevelViewData(level.Date, level.Stage) {}

bool DailyLevelViewData::Completed() const {
    return CompletedStages >= Config::LevelStages();
}

std::string BonusGameLevelData::ToString() const {
    return fmt::format("[{}.{}], Available = {}", Year, Month, Available ? "True" : "False");
}

}  // namespace hm::daily

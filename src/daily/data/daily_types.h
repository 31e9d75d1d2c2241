#pragma once

#include <string>

#include <date/date.h>

namespace engine {
class Component;
}

namespace hm::daily {

class DailyLevelViewData;

// One day and a stage. Stage is clamped to 0..stages; what it means is its user's: the stage
// to play, the completed stages to store, or 0 for the calendar's first selection.
struct DailyLevel {
    date::local_seconds Date{};
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Stage = 0;

    DailyLevel() = default;
    DailyLevel(date::local_seconds date, int stage);
    explicit DailyLevel(const DailyLevelViewData& view);

    std::string ToString() const;
};

// A calendar day as the calendar shows it.
class DailyLevelViewData {
public:
    DailyLevelViewData(date::local_seconds date, int completedStages);
    explicit DailyLevelViewData(const DailyLevel& level);

    date::local_seconds Date{};
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int CompletedStages = 0;
    // Not after today.
    bool AvailableDay = false;

    bool Completed() const;
};

// A day cell's click.
struct DayLevelClickArgs {
    engine::Component* Sender = nullptr;
    const DailyLevelViewData* ViewData = nullptr;
};

struct MonthSelectedEventArgs {
    int Year = 0;
    int Month = 0;
    int CompletedDays = 0;
    int TotalMonthDays = 0;

    bool Completed() const { return CompletedDays == TotalMonthDays; }
};

// One month's bonus level as the bonus store hands it out.
struct BonusGameLevelData {
    int Year = 0;
    int Month = 0;
    bool Available = false;  // the month is complete
    int MaxFoundDifferences = 0;

    BonusGameLevelData() = default;
    BonusGameLevelData(int year, int month, bool available, int maxFoundDifferences)
        : Year(year),
          Month(month),
          Available(available),
          MaxFoundDifferences(maxFoundDifferences) {}

    std::string ToString() const;
};

// One month of the bonus storage screen.
class StorageMonthData {
public:
    StorageMonthData(int year, int month, int completedDays, int totalDays)
        : Year(year),
          Month(month),
          CompletedDays(completedDays),
          TotalDays(totalDays),
          Available(completedDays == totalDays) {}

    int Year, Month, CompletedDays, TotalDays;
    bool Available;
};

}  // namespace hm::daily

#pragma once

#include <map>
#include <tuple>
#include <utility>

#include <date/date.h>

#include "daily/data/daily_save.h"
#include "daily/data/daily_types.h"

namespace hm::daily {

// The completed stages of every calendar day, the day selected in the calendar and the
// explainer flag. Readers use a working map; a fetch merges the record into it by the larger
// value, and a save copies it over the record's days.
class DailyDataRepository {
public:
    // The run's one store, over the run's one daily save record.
    static engine::Task<DailyDataRepository*> Get();
    explicit DailyDataRepository(DailySave& save) : _save(save) {}

    const DailyLevel& DailyLevelSelected() const { return _selected; }
    void SetDailyLevelSelected(DailyLevel level) { _selected = level; }

    const std::map<std::tuple<int, int, int>, int>& Days() const { return _save.Record().Days; }
    bool NeedShowWelcomePopup() const { return _save.Record().NeedShowWelcomePopup; }
    bool NeedAutoStartLevel() const { return _save.Record().NeedAutoStartLevel; }
    // An edit scope on the record, for the flags and for a restored copy of the days.
    void Edit(const std::function<void(DailyChallengeData::Model&)>& change) { _save.Edit(change); }
    engine::Event<>& Changed() { return _save.Changed; }

    void FetchLevels();
    DailyLevelViewData GetDailyLevel(int year, int month, int day) const;
    DailyLevelViewData GetDailyLevel(date::local_days date) const;
    DailyLevelViewData GetDailyLevel(const DailyLevel& level) const;
    // Replaces the day's value (a lower one too), clamped to 0..stages, and saves.
    void SetDailyLevelProgress(int year, int month, int day, int completeStages);
    void SetDailyLevelProgress(const DailyLevel& level);

    const std::map<date::local_days, int>& DaysData() const { return _daysData; }

private:
    DailySave& _save;
    DailyLevel _selected;
    std::map<date::local_days, int> _daysData;
};

// The bonus-game score of every month: the latest attempt's, not the best.
class BonusStorageDataRepository {
public:
    static engine::Task<BonusStorageDataRepository*> Get();
    explicit BonusStorageDataRepository(DailySave& save) : _save(save) {}

    const std::map<std::pair<int, int>, DailyChallengeData::BonusLevelModel>& Bonuses() const {
        return _save.Record().BonusLevels;
    }
    engine::Event<>& Changed() { return _save.Changed; }

    void FetchData();
    BonusGameLevelData GetBonusLevel(int year, int month, bool available) const;
    BonusGameLevelData GetBonusLevel(const StorageMonthData& month) const;
    void SetBonusProgress(int year, int month, int maxFoundDifferences);

    const std::map<date::local_days, int>& BonusLevels() const { return _bonusLevels; }

private:
    DailySave& _save;
    std::map<date::local_days, int> _bonusLevels;
};

}  // namespace hm::daily

#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include <date/date.h>

#include "daily/data/daily_challenge_data.h"
#include "daily/data/daily_types.h"
#include "foundation/records/base_repository.h"
#include "services/cloud_save/daily_progress.h"

namespace hm::daily {

inline constexpr std::string_view DailySavePath = "DailyChallenge/Save.dat";

// The completed stages of every calendar day, the day selected in the calendar and the
// explainer flag, over the daily save record. It owns the run's one live copy of that record;
// the bonus store writes its map through this store, so every save writes the record whole.
// Readers use a working map; a fetch merges the record into it by the larger value, and a save
// copies it over the record's days.
class DailyDataRepository : public BaseRepository<DailyChallengeData::Model> {
public:
    DailyDataRepository() : BaseRepository(std::string(DailySavePath)) {}

    // The run's one store (Storage's).
    static engine::Task<DailyDataRepository*> Get();

    const DailyLevel& DailyLevelSelected() const { return _selected; }
    void SetDailyLevelSelected(DailyLevel level) { _selected = level; }

    const std::map<std::tuple<int, int, int>, int>& Days() const { return Data().Days; }
    bool NeedShowWelcomePopup() const { return Data().NeedShowWelcomePopup; }
    bool NeedAutoStartLevel() const { return Data().NeedAutoStartLevel; }

    void FetchLevels();
    DailyLevelViewData GetDailyLevel(int year, int month, int day) const;
    DailyLevelViewData GetDailyLevel(date::local_days date) const;
    DailyLevelViewData GetDailyLevel(const DailyLevel& level) const;
    // Replaces the day's value (a lower one too), clamped to 0..stages, and saves.
    void SetDailyLevelProgress(int year, int month, int day, int completeStages);
    void SetDailyLevelProgress(const DailyLevel& level);

    const std::map<date::local_days, int>& DaysData() const { return _daysData; }

private:
    DailyLevel _selected;
    std::map<date::local_days, int> _daysData;
};

// The bonus-game score of every month: the latest attempt's, not the best. It keeps no record
// of its own: it reads and writes the daily store's live record.
class BonusStorageDataRepository : public BaseRepository<> {
public:
    static engine::Task<BonusStorageDataRepository*> Get();

    engine::Task<> Init() override;

    const std::map<std::pair<int, int>, DailyChallengeData::BonusLevelModel>& Bonuses() const {
        return _daily->Data().BonusLevels;
    }
    engine::Event<> Changed;

    void FetchData();
    BonusGameLevelData GetBonusLevel(int year, int month, bool available) const;
    BonusGameLevelData GetBonusLevel(const StorageMonthData& month) const;
    void SetBonusProgress(int year, int month, int maxFoundDifferences);

    const std::map<date::local_days, int>& BonusLevels() const { return _bonusLevels; }

private:
    DailyDataRepository* _daily = nullptr;
    std::map<date::local_days, int> _bonusLevels;
};

// The daily progress as the cloud save carries it, read from and written to the two stores.
class DailyProgressModel : public IDailyProgressModel {
public:
    engine::Task<DailyProgress> Current() override;
    engine::Task<> Replace(DailyProgress progress) override;
};

}  // namespace hm::daily

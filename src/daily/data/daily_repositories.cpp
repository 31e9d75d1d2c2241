/*
 * Keeps the daily stages and the monthly bonus scores in working maps over one shared save record.
 * A fetch merges the record into a map, the getters read the map, and a setter changes it and then
 * rebuilds its part of the record from it. The bonus store has no record of its own, so its Init
 * must find the daily store before anything else is called on it. DailyProgressModel goes to the
 * record itself and then has both stores fetch again.
 */
#include "daily/data/daily_repositories.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "foundation/records/storage.h"

namespace hm::daily {
namespace {

std::tuple<int, int, int> Key(date::local_days day) {
    date::year_month_day ymd{day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Only values that name a real date take part: a stored entry of 31 February reaches nobody.
std::optional<date::local_days> DayOf(int year, int month, int day) {
    date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                             date::day{static_cast<unsigned>(day)}};
    if (month < 1 || day < 1 || !ymd.ok()) return std::nullopt;
    return date::local_days{ymd};
}

// The larger value wins: with 2 held, a stored 1 changes nothing and a stored 3 replaces it.
// Fetching the same record twice is therefore harmless.
void Merge(std::map<date::local_days, int>& working, date::local_days day, int value) {
    auto [entry, added] = working.try_emplace(day, value);
    if (!added && entry->second < value) entry->second = value;
}

}  // namespace

engine::Task<DailyDataRepository*> DailyDataRepository::Get() {
    return Storage::GetRepository<DailyDataRepository>();
}

void DailyDataRepository::FetchLevels() {
    for (const auto& [key, stages] : Data().Days) {
        auto [year, month, day] = key;
        if (auto date = DayOf(year, month, day)) Merge(_daysData, *date, stages);
    }
}

DailyLevelViewData DailyDataRepository::GetDailyLevel(date::local_days date) const {
    auto found = _daysData.find(date);
    return DailyLevelViewData(date::local_seconds{date},
                              found == _daysData.end() ? 0 : found->second);
}

DailyLevelViewData DailyDataRepository::GetDailyLevel(int year, int month, int day) const {
    auto date = DayOf(year, month, day);
    // A date that does not exist gives a level at the clock's epoch, 1 January 1970, with no
    // stages done, so the caller gets a value and not an error.
    if (!date) return DailyLevelViewData(date::local_seconds{}, 0);
    return GetDailyLevel(*date);
}

DailyLevelViewData DailyDataRepository::GetDailyLevel(const DailyLevel& level) const {
    return GetDailyLevel(level.Year, level.Month, level.Day);
}

void DailyDataRepository::SetDailyLevelProgress(int year, int month, int day, int completeStages) {
    auto date = DayOf(year, month, day);
    if (!date) return;
    // With three stages a day, 5 is kept as 3 and -1 as 0.
    _daysData[*date] = std::clamp(completeStages, 0, Config::LevelStages());
    UpdateBridge<DailyChallengeData::Model> bridge = GetUpdateBridge();
    // The record's days are rebuilt from the working map alone. FetchLevels must have run before
    // the first save, or stored days not yet in the map are lost; entries that DayOf refused go
    // too.
    bridge->Days.clear();
    for (const auto& [when, stages] : _daysData) bridge->Days[Key(when)] = stages;
}

void DailyDataRepository::SetDailyLevelProgress(const DailyLevel& level) {
    SetDailyLevelProgress(level.Year, level.Month, level.Day, level.Stage);
}

engine::Task<BonusStorageDataRepository*> BonusStorageDataRepository::Get() {
    return Storage::GetRepository<BonusStorageDataRepository>();
}

engine::Task<> BonusStorageDataRepository::Init() {
    _daily = co_await Storage::GetRepositoryDuringLoad<DailyDataRepository>();
    // Failing here lets the other methods use _daily without a null test.
    if (!_daily) throw std::runtime_error("the daily store is missing");
}

void BonusStorageDataRepository::FetchData() {
    for (const auto& [key, model] : _daily->Data().BonusLevels) {
        // A month is keyed by its first day, so it can share DayOf and Merge with the daily map.
        if (auto date = DayOf(key.first, key.second, 1)) {
            Merge(_bonusLevels, *date, model.MaxFoundDifferences);
        }
    }
}

BonusGameLevelData BonusStorageDataRepository::GetBonusLevel(int year, int month,
                                                             bool available) const {
    // A month without an entry, or one that is no real month, reads as a score of 0.
    int score = 0;
    if (auto date = DayOf(year, month, 1)) {
        if (auto found = _bonusLevels.find(*date); found != _bonusLevels.end())
            score = found->second;
    }
    return BonusGameLevelData(year, month, available, score);
}

BonusGameLevelData BonusStorageDataRepository::GetBonusLevel(const StorageMonthData& month) const {
    return GetBonusLevel(month.Year, month.Month, month.Available);
}

void BonusStorageDataRepository::SetBonusProgress(int year, int month, int maxFoundDifferences) {
    auto date = DayOf(year, month, 1);
    if (!date) return;
    // Overwrites without a comparison or a clamp, so a worse attempt lowers the score: 12 followed
    // by 7 leaves 7.
    _bonusLevels[*date] = maxFoundDifferences;
    {
        // The block ends the bridge's life before Changed is raised, so listeners run when the
        // update is over. As with the days, the map must have been fetched first, because it
        // replaces all the stored months.
        UpdateBridge<DailyChallengeData::Model> bridge = _daily->GetUpdateBridge();
        bridge->BonusLevels.clear();
        for (const auto& [when, score] : _bonusLevels) {
            date::year_month_day ymd{when};
            bridge->BonusLevels[{static_cast<int>(ymd.year()),
                                 static_cast<int>(static_cast<unsigned>(ymd.month()))}] =
                DailyChallengeData::BonusLevelModel{score};
        }
    }
    Changed.Raise();
}

engine::Task<DailyProgress> DailyProgressModel::Current() {
    DailyDataRepository* daily = co_await DailyDataRepository::Get();
    DailyProgress progress;
    // Without a store the caller gets empty progress, which looks the same as a player who has not
    // started.
    if (!daily) co_return progress;
    progress.Days = daily->Data().Days;
    for (const auto& [month, model] : daily->Data().BonusLevels) {
        progress.Bonuses[month] = model.MaxFoundDifferences;
    }
    co_return progress;
}

engine::Task<> DailyProgressModel::Replace(DailyProgress progress) {
    DailyDataRepository* daily = co_await DailyDataRepository::Get();
    BonusStorageDataRepository* bonus = co_await BonusStorageDataRepository::Get();
    // Both stores are checked before the first write, so a missing one leaves the record as it
    // was.
    if (!daily || !bonus) co_return;
    {
        UpdateBridge<DailyChallengeData::Model> bridge = daily->GetUpdateBridge();
        // Just the days and the scores are replaced; the explainer flags and the last open time
        // stay this device's own.
        bridge->Days = std::move(progress.Days);
        bridge->BonusLevels.clear();
        for (const auto& [month, found] : progress.Bonuses) {
            bridge->BonusLevels[month] = DailyChallengeData::BonusLevelModel{found};
        }
    }
    // The fetches read the record, so they have to follow the block that fills it; run earlier,
    // they would miss the new values.
    daily->FetchLevels();
    bonus->FetchData();
}

}  // namespace hm::daily

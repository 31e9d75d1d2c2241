#include "daily/data/daily_repositories.h"

#include <algorithm>
#include <memory>

#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "engine/runtime/runtime.h"

namespace hm::daily {
namespace {

struct StoresState {
    std::unique_ptr<DailyDataRepository> daily;
    std::unique_ptr<BonusStorageDataRepository> bonus;
};

StoresState& Stores() {
    return engine::Runtime::Get().State<StoresState>();
}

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

void Merge(std::map<date::local_days, int>& working, date::local_days day, int value) {
    auto [entry, added] = working.try_emplace(day, value);
    if (!added && entry->second < value) entry->second = value;
}

}  // namespace

engine::Task<DailyDataRepository*> DailyDataRepository::Get() {
    DailySave* save = co_await DailySave::Get();
    auto& stores = Stores();
    if (!stores.daily) stores.daily = std::make_unique<DailyDataRepository>(*save);
    co_return stores.daily.get();
}

void DailyDataRepository::FetchLevels() {
    for (const auto& [key, stages] : _save.Record().Days) {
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
    if (!date) return DailyLevelViewData(date::local_seconds{}, 0);
    return GetDailyLevel(*date);
}

DailyLevelViewData DailyDataRepository::GetDailyLevel(const DailyLevel& level) const {
    return GetDailyLevel(level.Year, level.Month, level.Day);
}

void DailyDataRepository::SetDailyLevelProgress(int year, int month, int day, int completeStages) {
    auto date = DayOf(year, month, day);
    if (!date) return;
    _daysData[*date] = std::clamp(completeStages, 0, Config::LevelStages());
    _save.Edit([&](DailyChallengeData::Model& record) {
        record.Days.clear();
        for (const auto& [when, stages] : _daysData) record.Days[Key(when)] = stages;
    });
}

void DailyDataRepository::SetDailyLevelProgress(const DailyLevel& level) {
    SetDailyLevelProgress(level.Year, level.Month, level.Day, level.Stage);
}

engine::Task<BonusStorageDataRepository*> BonusStorageDataRepository::Get() {
    DailySave* save = co_await DailySave::Get();
    auto& stores = Stores();
    if (!stores.bonus) stores.bonus = std::make_unique<BonusStorageDataRepository>(*save);
    co_return stores.bonus.get();
}

void BonusStorageDataRepository::FetchData() {
    for (const auto& [key, model] : _save.Record().BonusLevels) {
        if (auto date = DayOf(key.first, key.second, 1)) {
            Merge(_bonusLevels, *date, model.MaxFoundDifferences);
        }
    }
}

BonusGameLevelData BonusStorageDataRepository::GetBonusLevel(int year, int month,
                                                             bool available) const {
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
    _bonusLevels[*date] = maxFoundDifferences;
    _save.Edit([&](DailyChallengeData::Model& record) {
        record.BonusLevels.clear();
        for (const auto& [when, score] : _bonusLevels) {
            date::year_month_day ymd{when};
            record.BonusLevels[{static_cast<int>(ymd.year()),
                                static_cast<int>(static_cast<unsigned>(ymd.month()))}] =
                DailyChallengeData::BonusLevelModel{score};
        }
    });
}

}  // namespace hm::daily

/*
 * Supplies the daily settings and works out the month the calendar starts with. Register hands
 * over a factory for Defaults(), and Instance() looks the asset up on each call. The start date is
 * computed afresh from the local clock and the remote month count, so it moves on as months pass.
 */
#include "daily/data/daily_config.h"

#include <algorithm>

#include "content/remote_config/remote_game_config.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/settings_assets.h"

namespace hm::daily {
namespace {
date::local_seconds LocalNow() {
    auto now = engine::Runtime::Get().LocalNow();
    return date::local_seconds{std::chrono::floor<std::chrono::seconds>(now.time_since_epoch())};
}
}  // namespace

const Config& Config::Instance() {
    // A bare Config and not Defaults(): it has three stages a day but empty month lists, so
    // GetMonthConfig finds nothing in it.
    static const Config defaults;
    auto asset = SettingsAssets::Load<Config>(std::string(AssetName));
    return asset ? *asset : defaults;
}

Config Config::Defaults() {
    Config config;
    for (int month = 1; month <= 12; ++month) {
        config._monthConfigs.push_back({month, "month_" + std::to_string(month)});
        config.MonthNamesList.push_back("daily_month_" + std::to_string(month));
    }
    config.MonthNamesDailyPreviewList = config.MonthNamesList;
    return config;
}

void Config::Register() {
    SettingsAssets::Register<Config>(std::string(AssetName),
                                     [] { return std::make_shared<Config>(Defaults()); });
}

date::local_days Config::CurrentDate() {
    return std::chrono::floor<date::days>(LocalNow());
}

// With 4 months available, 31 May 2024 10:30 moves back 3 months to February, whose last day is
// 29, and gives 29 February 2024 10:30. Without the limit to the last day it would name 31
// February. A count of 1 keeps the date as it is.
date::local_seconds Config::StartDateFrom(date::local_seconds now, int availableMonths) {
    date::local_days day = std::chrono::floor<date::days>(now);
    auto timeOfDay = now - day;
    date::year_month_day ymd{day};
    date::year_month month =
        date::year_month{ymd.year(), ymd.month()} + date::months{1 - availableMonths};
    date::day last = (month / date::last).day();
    date::year_month_day moved = month / std::min(ymd.day(), last);
    return date::local_days{moved} + timeOfDay;
}

date::local_seconds Config::GetStartDate() {
    return StartDateFrom(LocalNow(), RemoteGameConfig::Data().AvailableDailyMonth);
}

int Config::StarMonth() {
    date::year_month_day ymd{std::chrono::floor<date::days>(GetStartDate())};
    return static_cast<int>(static_cast<unsigned>(ymd.month()));
}

int Config::StartYear() {
    date::year_month_day ymd{std::chrono::floor<date::days>(GetStartDate())};
    return static_cast<int>(ymd.year());
}

// Matches the stored Index and not the list position, so an asset may list its months in any
// order. Callers must be ready for null.
const MonthConfig* Config::GetMonthConfig(int index) {
    for (const MonthConfig& config : MonthConfigs()) {
        if (config.Index == index) return &config;
    }
    return nullptr;
}

const MonthConfig* Config::GetMonthConfig(date::local_days date) {
    return GetMonthConfig(
        static_cast<int>(static_cast<unsigned>(date::year_month_day{date}.month())));
}

}  // namespace hm::daily

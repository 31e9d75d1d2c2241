#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>

namespace hm::daily {

// The logo of a completed month.
struct MonthConfig {
    int Index = 0;     // month number, 1..12
    std::string Logo;  // the built-in picture's name
};

// The settings of the daily challenge: its cache folders, stages a day, month logos and names,
// and the bonus game's time. The registered settings asset may replace the defaults.
struct Config {
    std::string _localJsonFolder = "DailyConfigs";
    std::string _localLevelsFolder = "DailyLevels";
    std::string _localBonusLevelsFolder = "BonusLevels";
    int _levelStages = 3;
    std::vector<MonthConfig> _monthConfigs;
    std::vector<std::string> MonthNamesDailyPreviewList;
    std::vector<std::string> MonthNamesList;

    static constexpr int BonusLevelTime = 70;  // seconds
    static constexpr std::string_view AssetName = "DailyChallenge/Config";

    static const Config& Instance();
    static const std::string& LocalJsonFolder() { return Instance()._localJsonFolder; }
    static const std::string& LocalLevelsFolder() { return Instance()._localLevelsFolder; }
    static const std::string& LocalBonusLevelsFolder() {
        return Instance()._localBonusLevelsFolder;
    }
    static int LevelStages() { return Instance()._levelStages; }
    static const std::vector<MonthConfig>& MonthConfigs() { return Instance()._monthConfigs; }
    static const std::vector<std::string>& MonthNamesDailyPreview() {
        return Instance().MonthNamesDailyPreviewList;
    }
    static const std::vector<std::string>& MonthNames() { return Instance().MonthNamesList; }

    // Today at midnight, from the device's local date.
    static date::local_days CurrentDate();
    // The first month of the calendar: now, moved back so that "available_daily_month" months
    // are open, the current one included; a day past the month's end becomes its last day.
    static date::local_seconds GetStartDate();
    static int StarMonth();
    static int StartYear();
    static const MonthConfig* GetMonthConfig(int index);
    static const MonthConfig* GetMonthConfig(date::local_days date);

    // The game's own settings: a logo and a name key for every month.
    static Config Defaults();
    // Makes Defaults() the settings asset of the running game.
    static void Register();

    // The rule behind GetStartDate, for any moment.
    static date::local_seconds StartDateFrom(date::local_seconds now, int availableMonths);
};

}  // namespace hm::daily

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/json_loader.h"
#include "engine/io/record_fields.h"

namespace hm::daily {

// A month's bonus level: its id in decimal names the bonus level's bundle.
struct BonusLevel {
    int bonus_level_id = 0;
    std::string bonus_level_logo;

    static constexpr auto Fields =
        engine::Fields(engine::Field("bonus_level_id", &BonusLevel::bonus_level_id),
                       engine::Field("bonus_level_logo", &BonusLevel::bonus_level_logo));
};

// One stage entry of a day. Stage s is read from entry s - 1, and only its own key.
struct Level {
    std::optional<std::string> challenge_level_1;
    std::optional<std::string> challenge_level_2;
    std::optional<std::string> challenge_level_3;

    static constexpr auto Fields =
        engine::Fields(engine::Field("challenge_level_1", &Level::challenge_level_1),
                       engine::Field("challenge_level_2", &Level::challenge_level_2),
                       engine::Field("challenge_level_3", &Level::challenge_level_3));
};

struct Challenge {
    int id = 0;
    std::string date;
    std::vector<Level> levels;

    static constexpr auto Fields =
        engine::Fields(engine::Field("id", &Challenge::id), engine::Field("date", &Challenge::date),
                       engine::Field("levels", &Challenge::levels));
};

// The month file of the daily challenge: which level plays on which day and stage, and the
// month's bonus level. Entry d - 1 of "challenges" is day d.
struct MonthData {
    BonusLevel bonus_level;
    std::vector<Challenge> challenges;

    static constexpr auto Fields =
        engine::Fields(engine::Field("bonus_level", &MonthData::bonus_level),
                       engine::Field("challenges", &MonthData::challenges));
};

inline constexpr std::string_view MonthRemoteFolder = "Glimmora/DailyChallengesAndroid/";
inline constexpr std::string_view StageRemoteFolder = "Glimmora/DailyChallengesAndroid/Content/";
inline constexpr std::string_view BonusRemoteFolder = "Glimmora/BonusAndroid/";

// "2026-3.json": both numbers in plain decimal.
std::string MonthFileName(int year, int month);
// The level id of stage `stage` (1..3) of day `day` (1-based); none where the file has none.
std::optional<std::string> LevelIdOf(const std::optional<MonthData>& month, int day, int stage);
// The bonus level's bundle name; none without a month file.
std::optional<std::string> BonusLevelIdOf(const std::optional<MonthData>& month);
// The month file: the local copy of this run, else the content server's.
engine::Task<std::optional<MonthData>> LoadMonth(JsonLoader& loader, int year, int month);

}  // namespace hm::daily

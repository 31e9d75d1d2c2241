/*
 * Names a month's file, loads it and finds level ids in it. The lookups accept an empty month, so
 * the result of a load can be passed on unchecked.
 */
#include "daily/data/month_data.h"

#include <fmt/format.h>

#include "daily/data/daily_config.h"

namespace hm::daily {

std::string MonthFileName(int year, int month) {
    return fmt::format("{}-{}.json", year, month);
}

std::optional<std::string> LevelIdOf(const std::optional<MonthData>& month, int day, int stage) {
    // Day 0 must stop here: it would pass the size test below, and 0 - 1 would then index far
    // outside the vector.
    if (!month || stage < 1 || stage > 3 || day < 1) return std::nullopt;
    if (static_cast<std::size_t>(day) > month->challenges.size()) return std::nullopt;
    const auto& levels = month->challenges[static_cast<std::size_t>(day - 1)].levels;
    if (static_cast<std::size_t>(stage) > levels.size()) return std::nullopt;
    const Level& level = levels[static_cast<std::size_t>(stage - 1)];
    // Day 5, stage 2 reads challenges[4].levels[1].challenge_level_2. An entry without that key
    // gives an empty id.
    const std::optional<std::string>& id = stage == 1   ? level.challenge_level_1
                                           : stage == 2 ? level.challenge_level_2
                                                        : level.challenge_level_3;
    return id;
}

std::optional<std::string> BonusLevelIdOf(const std::optional<MonthData>& month) {
    if (!month) return std::nullopt;
    return std::to_string(month->bonus_level.bonus_level_id);
}

engine::Task<std::optional<MonthData>> LoadMonth(JsonLoader& loader, int year, int month) {
    co_return co_await loader.Load<MonthData>(
        Config::LocalJsonFolder(), std::string(MonthRemoteFolder), MonthFileName(year, month));
}

}  // namespace hm::daily

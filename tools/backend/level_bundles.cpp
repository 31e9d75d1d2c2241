/*
 * Turns a level's family and path into a plan, and a finished level into a bundle. PlanOf hands
 * the path to the parser of its family, which answers none for anything malformed or out of range.
 * A plan depends only on the path and the list of themes, so the same request leads to the same
 * plan each time. The id functions write the forms that the parsers read, and the two sides must
 * change together.
 */
#include "level_bundles.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "random.h"
#include "theme.h"

namespace backend {
namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    // Nine digits always fit an int. A leading zero is refused so that a level has one spelling
    // only: "7" passes, "07" does not. A minus sign still parses, so callers check the range.
    if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool PlausibleYear(int year) {
    return year >= 2000 && year <= 2199;
}

int ThemeCount() {
    return static_cast<int>(Themes().size());
}

std::optional<LevelPlan> MainPlan(std::string_view path, int mainLevels) {
    auto number = Number(path);
    if (!number || *number < 1 || *number > mainLevels) return std::nullopt;
    int n = *number;
    LevelPlan plan;
    // MakeLevel draws its random choices from this seed, so another text here would mean other
    // pictures for the level.
    plan.seed = SeedOf(fmt::format("main/{}", n));
    plan.theme = (n - 1) % ThemeCount();
    // Five big, plain changes to learn on, then more and subtler ones up to level 40.
    plan.differences = n == 1 ? 5 : n <= 3 ? 6 : n <= 6 ? 7 : n <= 10 ? 8 : n <= 20 ? 9 : 10;
    // Past level 20 the seed's parity picks 9 or 10, replacing the 10 set above.
    if (n > 20) plan.differences = 9 + static_cast<int>(plan.seed % 2);
    // Level 1 gives 0, level 21 gives 0.5, and from level 41 on it stays at 1.
    plan.difficulty = std::min(1.0, (n - 1) / 40.0);
    return plan;
}

std::optional<LevelPlan> DailyPlan(std::string_view path) {
    // daily_YYYYMMDD_S
    if (path.size() != 16 || path.substr(0, 6) != "daily_" || path[14] != '_') return std::nullopt;
    auto digits = path.substr(6, 8);
    // Checked before std::stoi, which throws on text without a number and accepts signs and
    // spaces.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int stage = path[15] - '0';
    int year = std::stoi(std::string(digits.substr(0, 4)));
    unsigned month = static_cast<unsigned>(std::stoi(std::string(digits.substr(4, 2))));
    unsigned dayOfMonth = static_cast<unsigned>(std::stoi(std::string(digits.substr(6, 2))));
    date::year_month_day day{date::year{year}, date::month{month}, date::day{dayOfMonth}};
    // A stage character that is no digit falls outside 1 to 3 as well, and day.ok() refuses dates
    // such as 30 February.
    if (stage < 1 || stage > 3 || !PlausibleYear(year) || !day.ok()) return std::nullopt;
    LevelPlan plan;
    plan.seed = SeedOf(fmt::format("daily/{}", path));
    int ordinal = static_cast<int>(date::sys_days(day).time_since_epoch().count());
    // The three stages of a day, and one day to the next, never share a theme in a row.
    plan.theme = ((ordinal * 3 + stage - 1) % ThemeCount() + ThemeCount()) % ThemeCount();
    plan.differences = 7 + static_cast<int>(plan.seed % 4);
    plan.difficulty = 0.35 + 0.15 * stage;
    return plan;
}

std::optional<LevelPlan> BonusPlan(std::string_view path) {
    auto id = Number(path);
    // The id is a year and a month, so the last two digits must be 01 to 12: 202412 passes, 202413
    // does not.
    if (!id || *id < 200001 || *id > 219912 || *id % 100 < 1 || *id % 100 > 12) {
        return std::nullopt;
    }
    LevelPlan plan;
    plan.seed = SeedOf(fmt::format("bonus/{}", *id));
    // Counts months without a gap at the new year: 202412 gives 24300 and 202501 gives 24301, so
    // the themes go on in turn.
    plan.theme = (*id / 100 * 12 + *id % 100) % ThemeCount();
    plan.differences = 15;
    plan.difficulty = 0.45;
    plan.crowding = 1.6;
    return plan;
}

}  // namespace

std::string DailyStageId(date::year_month_day day, int stage) {
    // The zero padding matters, as DailyPlan reads fixed positions in a text of exactly 16
    // characters.
    return fmt::format("daily_{:04}{:02}{:02}_{}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), stage);
}

int BonusLevelId(date::year_month month) {
    return static_cast<int>(month.year()) * 100 +
           static_cast<int>(static_cast<unsigned>(month.month()));
}

std::optional<LevelPlan> PlanOf(const LevelRef& level, int mainLevels) {
    switch (level.family) {
        case LevelFamily::Main:
            return MainPlan(level.path, mainLevels);
        case LevelFamily::Daily:
            return DailyPlan(level.path);
        case LevelFamily::Bonus:
            return BonusPlan(level.path);
    }
    return std::nullopt;
}

// The path goes into the names unchecked; PlanOf is where it is validated. Main levels end in "up"
// and "down", the other families in "u" and "d".
AssetNames AssetNamesOf(const LevelRef& level) {
    if (level.family == LevelFamily::Main) {
        std::string stem = "assets/sprites/game/level" + level.path;
        return {stem + ".json", stem + "up.jpg", stem + "down.jpg"};
    }
    std::string stem = "assets/sprites/game/" + level.path;
    return {stem + ".json", stem + "u.jpg", stem + "d.jpg"};
}

std::string PointsJson(const Level& level) {
    // Starting from an array keeps a level without points as an empty list instead of null.
    nlohmann::json points = nlohmann::json::array();
    for (const auto& point : level.points) {
        points.push_back({{"id", point.id}, {"x", point.x}, {"y", point.y}});
    }
    return nlohmann::json{{"points", points}}.dump(2);
}

// The number of points is not checked here. MakeLevel can return a level with fewer differences
// than planned, so a caller has to compare them before bundling.
Bytes BundleOf(const LevelRef& level, const Level& made) {
    AssetNames names = AssetNamesOf(level);
    std::string points = PointsJson(made);
    return WriteBundle({{names.points, Bytes(points.begin(), points.end()), true},
                        {names.up, EncodeJpeg(made.up), false},
                        {names.down, EncodeJpeg(made.down), false}});
}

}  // namespace backend

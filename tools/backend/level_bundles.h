#pragma once

// The levels the backend serves, by family and path: which theme, how many differences and how
// subtle, the asset names inside each bundle, and the bundle itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>

#include "bundle_writer.h"
#include "level_maker.h"

namespace backend {

enum class LevelFamily { Main, Daily, Bonus };

struct LevelRef {
    LevelFamily family = LevelFamily::Main;
    std::string path;  // the level number, a daily stage id or a bonus level id
};

struct AssetNames {
    std::string points, up, down;
};

// The id of one stage of one day, as the month files name it: "daily_20240131_2".
std::string DailyStageId(date::year_month_day day, int stage);
// The id of a month's bonus level: the year and the month as one number, 202401.
int BonusLevelId(date::year_month month);

// The plan of a level that exists, or none for a path of no level of its family.
// `mainLevels` bounds the main level numbers.
std::optional<LevelPlan> PlanOf(const LevelRef& level, int mainLevels);

AssetNames AssetNamesOf(const LevelRef& level);
std::string PointsJson(const Level& level);
Bytes BundleOf(const LevelRef& level, const Level& made);

}  // namespace backend

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>

#include "engine/async/task.h"
#include "engine/io/record_fields.h"

namespace hm {

// One main level of the level-order file.
struct LevelConfig {
    std::string date;  // release time, "yyyy-MM-dd HH:mm:ss" in the device's local time
    int position = 0;  // the level number
    std::string path;  // names the level's bundle and the assets inside it

    static constexpr auto Fields = engine::Fields(engine::Field("date", &LevelConfig::date),
                                                  engine::Field("position", &LevelConfig::position),
                                                  engine::Field("path", &LevelConfig::path));
};

// The level-order file: one entry per main level, from the highest level down to level 1, so
// level L is the entry at (number of entries - L).
struct OrderConfig {
    std::vector<LevelConfig> Levels;

    static constexpr auto Fields = engine::Fields(engine::Field("Levels", &OrderConfig::Levels));
};

// The settings of the main levels: where the level-order files are kept and fetched from.
struct MainLevelsConfig {
    std::string localConfigFolder = "Configs/";
    std::string remoteConfigFolderAndroid = "Glimmora/BundlesAndroid/";
    std::string remoteConfigFolderIos = "Glimmora/BundlesIOS/";

    static constexpr std::string_view AssetName = "MainLevelsConfig";
    // The registered settings asset, else the defaults above.
    static const MainLevelsConfig& Instance();
    static const std::string& LocalConfigFolder() { return Instance().localConfigFolder; }
    // This build reads the Android folder only.
    static const std::string& RemoteConfigFolder() { return Instance().remoteConfigFolderAndroid; }
};

// Finds the player's level-order file and loads it.
class LevelDataProvider {
public:
    // None when the player's order name is not fixed yet, or the file cannot be had.
    engine::Task<std::optional<OrderConfig>> GetLevelConfig();
};

// Reads exactly "yyyy-MM-dd HH:mm:ss" as a local date and time; none for any other text.
std::optional<date::local_seconds> ParseExactDate(std::string_view text);

}  // namespace hm

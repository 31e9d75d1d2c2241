#pragma once

// ContentCatalogue answers every object the game asks the backend for, by its key: level
// bundles, the level order, month files, the daily-quest configuration, the remote
// configuration, the reachability probe and the terms and privacy pages. The server answers
// from it on request and the exporter writes all of it out; both give the same bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "picture_codec.h"

namespace backend {

struct ContentObject {
    Bytes body;
    std::string contentType;
    // False for a level that could not be drawn fairly with all its differences: a short
    // level must not pass for a whole one.
    bool complete = true;
};

// Keys outside the content folder, beside it on the same host.
inline constexpr std::string_view kRemoteConfigKey = "config/remote_config.json";
inline constexpr std::string_view kProbeKey = "probe";
inline constexpr std::string_view kSiteFolder = "site/";

nlohmann::ordered_json DefaultRemoteConfig();

class ContentCatalogue {
public:
    // `remoteConfig` is served as it is; it also names the level-order file and the quest
    // configuration, which fall back to the default names when it does not.
    explicit ContentCatalogue(nlohmann::ordered_json remoteConfig, int mainLevels = 1000);

    std::optional<ContentObject> Find(std::string_view key) const;

    // Every key of the content for the `months` months up to and including `current`.
    std::vector<std::string> Keys(int months, date::year_month current) const;

    const nlohmann::ordered_json& RemoteConfig() const { return _remoteConfig; }
    const std::string& LevelOrderName() const { return _levelOrderName; }
    const std::string& QuestConfigName() const { return _questConfigName; }

private:
    nlohmann::ordered_json _remoteConfig;
    int _mainLevels;
    std::string _levelOrderName;
    std::string _questConfigName;
};

std::string LevelOrderJson(int mainLevels);
std::string MonthJson(date::year_month month);
std::string QuestConfigJson();

}  // namespace backend

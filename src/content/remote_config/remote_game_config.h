#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/remote_config/config_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/remote_config_service.h"

namespace hm {

// The tuning values of the running game: the built-in defaults until the one fetch of the run
// has been parsed, then the service's active values over them. Readers take a value at the
// moment they need it; a parse replaces the whole record at once.
class RemoteGameConfig {
public:
    // No wait on the service holds the start-up longer than this; it goes on without.
    static constexpr std::chrono::seconds ServiceWaitLimit{5};

    static ConfigData Data();
    static void SetData(ConfigData data);

    // Fetches, activates and parses; every way the fetch ends leads to a parse.
    static engine::Task<> Load();
    static engine::Task<> FetchComplete(platform::FetchEnd end);
    static void ParseRemoteConfig();

    static std::optional<platform::RemoteValue> FindValue(const std::string& key);
    static std::string FindString(const std::string& key, std::string defaultValue);
    static std::int64_t FindLong(const std::string& key, std::int64_t defaultValue);
    static bool FindBool(const std::string& key, bool defaultValue);
    static double FindDouble(const std::string& key, double defaultValue);
    // "1, 0,x,2" reads as 1,0,2; an empty text gives the default, and text without one number
    // an empty list.
    static std::vector<int> ParseToList(const std::string& key, std::vector<int> defaultValue);

    // Fixes the player's level-order name once per installation, and switches the daily quests
    // on for a player at level 1.
    static engine::Task<> WriteSavedParameters();

    // The token the configuration service knows this installation by; none without a
    // service. The game itself does not ask for it.
    static engine::Task<std::optional<std::string>> GetInstallationToken();

    // Raised with the cohort after every parse, for the "cohort_name" analytics event.
    static engine::Event<const std::string&>& CohortReported();
};

// The addresses of the terms and privacy pages for the system language, and the store page,
// below the addresses of the settings.
class URIHelper {
public:
    static std::string Terms();
    static std::string Privacy();
    // The store page of the platform this build is for: the Android one.
    static std::string AppLink() { return AndroidAppLink(); }
    static std::string AndroidAppLink();
    static std::string iOSAppLink();
};

}  // namespace hm

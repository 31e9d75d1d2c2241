#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/remote_config_service.h"
#include "platform/settings.h"

namespace hm::platform {

// The remote configuration on a desktop: one JSON object of key to value, fetched by GET from
// the setting `remote_config_url`. The activated values are kept in a file of the data folder,
// so a later start that cannot fetch still reads what it activated last.
class DesktopRemoteConfig : public IRemoteConfigService {
public:
    static constexpr std::chrono::seconds RequestTimeout{5};
    // Where the activated copy is kept, below the data folder.
    static constexpr std::string_view ActiveFile = "RemoteConfig/active.json";
    static constexpr std::string_view InstallationFile = "RemoteConfig/installation";

    DesktopRemoteConfig(Settings settings, std::filesystem::path dataFolder);

    bool EnsureDefaultApp() override;
    // Reads the kept copy (once); the service needs nothing else on a desktop.
    engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    engine::Task<FetchEnd> Fetch(std::chrono::seconds cacheAge) override;
    engine::Task<bool> Activate() override;
    std::vector<std::string> Keys() const override;
    RemoteValue Value(const std::string& key) const override;
    FetchInfo LastFetchInfo() const override { return _info; }
    // Made once per data folder, from the system's random source, and kept beside the values.
    engine::Task<std::optional<std::string>> InstallationToken() override;

    // The values of a JSON object as the service keeps them: text, numbers and switches as
    // their text, nested values as their JSON; none for anything but an object.
    static std::optional<std::map<std::string, std::string>> ValuesOf(std::string_view json);

private:
    engine::Task<> ReadKept();

    Settings _settings;
    std::filesystem::path _dataFolder;
    bool _appMade = false;
    bool _keptRead = false;
    std::map<std::string, std::string> _active;
    std::optional<std::map<std::string, std::string>> _fetched;
    FetchInfo _info;
};

}  // namespace hm::platform

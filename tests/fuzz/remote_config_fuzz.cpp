// The remote configuration as the server answers it: read into values as the desktop client
// keeps them, then parsed into the game's tuning values as every start does. Values of the
// wrong kind must keep their defaults; nothing may overflow on the way.

#include "content/remote_config/remote_game_config.h"
#include "fuzz_runtime.h"
#include "fuzz_support.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/platform_services.h"

namespace {

// Holds the values of one input as the active ones; the fetch is not what is fuzzed here.
class HeldValues : public hm::platform::IRemoteConfigService {
public:
    std::map<std::string, std::string> values;

    bool EnsureDefaultApp() override { return false; }
    engine::Task<hm::platform::DependencyStatus> CheckAndFixDependencies() override {
        co_return hm::platform::DependencyStatus::Available;
    }
    engine::Task<hm::platform::FetchEnd> Fetch(std::chrono::seconds) override {
        co_return hm::platform::FetchEnd::Completed;
    }
    engine::Task<bool> Activate() override { co_return false; }
    engine::Task<std::optional<std::string>> InstallationToken() override {
        co_return std::nullopt;
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(values.size());
        for (const auto& [key, value] : values) keys.push_back(key);
        return keys;
    }
    hm::platform::RemoteValue Value(const std::string& key) const override {
        auto found = values.find(key);
        if (found == values.end()) return hm::platform::RemoteValue{};
        return hm::platform::RemoteValue{found->second};
    }
    hm::platform::FetchInfo LastFetchInfo() const override { return {}; }
};

HeldValues* Held() {
    static HeldValues* held = [] {
        auto service = std::make_shared<HeldValues>();
        fuzz::Runtime();
        hm::platform::Current().remoteConfig = service;
        return service.get();
    }();
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    Held();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto values = hm::platform::DesktopRemoteConfig::ValuesOf(fuzz::Text(data, size));
    if (!values) return 0;
    for (const auto& [key, text] : *values) {
        hm::platform::RemoteValue value{text};
        (void)value.AsInt64();
        (void)value.AsDouble();
        (void)value.AsBool();
    }
    Held()->values = std::move(*values);
    hm::RemoteGameConfig::ParseRemoteConfig();
    hm::ConfigData config = hm::RemoteGameConfig::Data();
    (void)config.ToString();
    return 0;
}

#pragma once

// Describes the device to the publisher's analytics endpoint: the User-Agent value of every
// request, the Accept-Language value, and the identifiers and locale that every batch carries.
// The values are read anew at each use, so a retried batch carries those of its own moment.

#include <memory>
#include <string>

#include "ads_analytics/rest/user_agent_platform.h"
#include "foundation/container/container.h"

namespace hm {

class UserAgentService : public IContainerMember, public IUserAgentPlatform {
public:
    static constexpr const char* AttributionIdKey = "AppsflyerID";

    UserAgentService(std::shared_ptr<IUserAgentPlatform> platform, std::string version,
                     AppFacts facts, std::shared_ptr<engine::Preferences> preferences);

    // Fetches the advertising identifier again when one was stored before.
    void Initialization() override;
    void Dispose() override {}

    std::string IDFA() const override { return _userAgentPlatform->IDFA(); }
    std::string IDFV() const override { return _userAgentPlatform->IDFV(); }
    bool IsAdvertisingTrackingEnabled() const override {
        return _userAgentPlatform->IsAdvertisingTrackingEnabled();
    }
    std::string DeviceType() const override { return _userAgentPlatform->DeviceType(); }
    std::string DeviceModel() const override { return _userAgentPlatform->DeviceModel(); }
    std::string VersionOS() const override { return _userAgentPlatform->VersionOS(); }
    engine::Task<> WriteAdvertisingIdentifier() override {
        return _userAgentPlatform->WriteAdvertisingIdentifier();
    }

    const std::string& PluginVersion() const { return _pluginVersion; }
    const std::string& bundleID() const { return _facts.applicationId; }
    const std::string& version() const { return _facts.version; }
    std::string buildNumber() const { return "1"; }
    std::string PlatformAnalyticsID() const;
    std::string AttributionID() const;
    const std::string& DeviceLanguage() const { return _facts.languageCode; }
    const std::string& DeviceRegion() const { return _facts.regionCode; }
    bool Sandbox() const { return _facts.developmentBuild; }
    const std::string& AcceptLanguage() const { return _facts.cultureName; }
    // "app/1.4.0 (build: 1; phone/model; Android 13) CorvaneSDK/1.0.0"
    std::string CollectHeader() const;
    // The device's description stays out of the log: it says nothing.
    void LogToConsole() const {}

private:
    std::shared_ptr<IUserAgentPlatform> _userAgentPlatform;
    std::string _pluginVersion;
    AppFacts _facts;
    std::shared_ptr<engine::Preferences> _preferences;
};

// Picks the agent by the system the game runs on and registers the service.
class UserAgentInstaller {
public:
    std::string version = "1.0.0";
    std::string currentCulture = "en-US";  // for the editor's simulation; not read

    void InstallBindings(IContainer& container, const AppFacts& facts,
                         std::shared_ptr<engine::Preferences> preferences,
                         IAdvertisingIdClient* advertisingId) const;
    static std::shared_ptr<IUserAgentPlatform> AgentFor(
        const AppFacts& facts, std::shared_ptr<engine::Preferences> preferences,
        IAdvertisingIdClient* advertisingId);
};

}  // namespace hm

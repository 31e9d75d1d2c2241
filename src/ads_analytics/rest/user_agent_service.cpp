/*
 * Combines the platform's agent, the application's facts and the preference store into one
 * description of the device. The installer picks the agent and gives it the same preference store
 * as the service, so an identifier the agent stores is the one Initialization looks for.
 */
#include "ads_analytics/rest/user_agent_service.h"

#include "ads_analytics/analytics/analytics_providers.h"
#include "engine/runtime/runtime.h"

namespace hm {

UserAgentService::UserAgentService(std::shared_ptr<IUserAgentPlatform> platform,
                                   std::string version, AppFacts facts,
                                   std::shared_ptr<engine::Preferences> preferences)
    : _userAgentPlatform(std::move(platform)),
      _pluginVersion(std::move(version)),
      _facts(std::move(facts)),
      _preferences(std::move(preferences)) {}

void UserAgentService::Initialization() {
    // With nothing stored, no fetch starts here; the first one needs its own call to
    // WriteAdvertisingIdentifier.
    if (!_preferences->HasKey(IDFA::AidKey)) return;
    // Not awaited: Initialization returns while the fetch may still be running.
    engine::Runtime::Get().Tasks().Start(WriteAdvertisingIdentifier(), "advertising id");
}

std::string UserAgentService::PlatformAnalyticsID() const {
    return _preferences->GetString(PlatformAnalyticsProvider::InstanceIdKey);
}

std::string UserAgentService::AttributionID() const {
    return _preferences->GetString(AttributionIdKey);
}

std::string UserAgentService::CollectHeader() const {
    return bundleID() + "/" + version() + " (build: " + buildNumber() + "; " + DeviceType() + "/" +
           DeviceModel() + "; " + VersionOS() + ") CorvaneSDK/" + _pluginVersion;
}

std::shared_ptr<IUserAgentPlatform> UserAgentInstaller::AgentFor(
    const AppFacts& facts, std::shared_ptr<engine::Preferences> preferences,
    IAdvertisingIdClient* advertisingId) {
    switch (facts.platform) {
        case RuntimePlatform::Android:
            return std::make_shared<AndroidUserAgent>(facts, preferences, advertisingId);
        case RuntimePlatform::IPhone:
            return std::make_shared<iOSUserAgent>(facts, preferences, advertisingId);
        case RuntimePlatform::Other:
            break;
    }
    // Reached for Other and for a value outside the enumeration. This agent describes a fixed
    // device, yet its fetch still writes to the store.
    return std::make_shared<DummyUserAgent>(preferences, advertisingId);
}

void UserAgentInstaller::InstallBindings(IContainer& container, const AppFacts& facts,
                                         std::shared_ptr<engine::Preferences> preferences,
                                         IAdvertisingIdClient* advertisingId) const {
    // The preferences handle is copied into both arguments. Moving it into one could leave the
    // other empty, as the order in which arguments are evaluated is unspecified.
    container.AddInstance(std::make_shared<UserAgentService>(
        AgentFor(facts, preferences, advertisingId), version, facts, preferences));
}

}  // namespace hm

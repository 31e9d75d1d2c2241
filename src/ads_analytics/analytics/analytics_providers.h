#pragma once

// The providers of the game-facing hub, one per outside analytics service: each turns an event
// into what its service takes. A failure of one service is logged and costs only that service
// the event.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics.h"
#include "engine/async/completion.h"
#include "engine/async/event.h"
#include "engine/io/preferences.h"
#include "platform/analytics_services.h"

namespace hm {

class ProductMetricsProvider : public IAnalytics {
public:
    explicit ProductMetricsProvider(IProductMetricsService* service) : _service(service) {}
    engine::Task<bool> Init() override;
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>& commonName) override;

private:
    IProductMetricsService* _service;
    bool _isInited = false;
};

class AttributionProvider : public IAnalytics {
public:
    explicit AttributionProvider(IAttributionService* service) : _service(service) {}
    engine::Task<bool> Init() override;
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>& commonName) override;

private:
    IAttributionService* _service;
    bool _isInited = false;
    std::vector<std::pair<std::string, std::string>> _cachedParams;
};

class PlatformAnalyticsProvider : public IAnalytics {
public:
    static constexpr const char* InstanceIdKey = "firebase-instance-id";
    // The dependency check is asked this often, a second of game time apart, before the
    // provider gives up and answers false: start-up must go on without it, and no wait on an
    // outside service holds the start-up screen for more than five seconds.
    static constexpr int DependencyChecks = 5;

    PlatformAnalyticsProvider(IPlatformAnalyticsService* service,
                              std::shared_ptr<engine::Preferences> preferences,
                              bool developmentBuild)
        : _service(service), _preferences(std::move(preferences)), _development(developmentBuild) {}
    engine::Task<bool> Init() override;
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>& commonName) override;

    // The stored instance id, or the service's when none is stored (kept once it is not empty).
    static engine::Task<std::string> LoadInstanceId(IPlatformAnalyticsService* service,
                                                    std::shared_ptr<engine::Preferences> prefs);
    // Raised with the id at the end of Init; the running application's.
    static engine::Event<std::string>& OnLoadInstanceId();

    // The service's typing: nulls and single-precision reals are skipped.
    static std::vector<PlatformParameter> Convert(const EventParams& params);

private:
    IPlatformAnalyticsService* _service;
    std::shared_ptr<engine::Preferences> _preferences;
    bool _development;
    bool _isInited = false;
};

// Started but never registered: it delivers nothing.
class SocialSdkProvider : public IAnalytics {
public:
    // Longest wait, in game seconds, for the SDK to report itself started: the bound of every
    // wait on an outside service during start-up.
    static constexpr double InitLimitSeconds = 5;

    explicit SocialSdkProvider(ISocialSdk* sdk) : _sdk(sdk) {}
    engine::Task<bool> Init() override;
    void SendCustomEvent(const std::string&, const EventParams*,
                         const std::optional<std::string>&) override {}
    void InitCallback();

private:
    ISocialSdk* _sdk;
    bool _isInited = false;
    engine::Completion<bool> _inited;
};

}  // namespace hm

#pragma once

// The outside analytics services that the game reports its events to: product metrics, install
// attribution, platform analytics and a social-network SDK. The hubs above decide what each one
// gets; these interfaces only carry it. An event's parameters keep the order they were added in.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/task.h"

namespace hm {

// No value (a null), text, integers, reals, a flag.
using EventValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, double, float, bool>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

class IProductMetricsService {
public:
    virtual ~IProductMetricsService() = default;
    virtual void Start() = 0;
    virtual std::string Description() const = 0;  // library version and API level, for the log
    // Without parameters the event is reported by name alone.
    virtual void ReportEvent(const std::string& name, const EventParams* params) = 0;
};

struct AdRevenueReport {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void Start() = 0;
    virtual std::string Description() const = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& params) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

// One parameter as the platform analytics service types them.
struct PlatformParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const PlatformParameter&) const = default;
};

class IPlatformAnalyticsService {
public:
    virtual ~IPlatformAnalyticsService() = default;
    virtual bool HasDefaultInstance() const = 0;
    virtual void CreateDefaultInstance() = 0;
    // Answers whether the service's dependencies are available, fixing what it can.
    virtual engine::Task<bool> CheckAndFixDependencies() = 0;
    virtual void SetDebugLogging(bool on) = 0;
    // Empty while the service has none yet. May fail.
    virtual engine::Task<std::string> InstanceId() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<PlatformParameter>& params) = 0;
};

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Calls back (on the main thread) when the start-up has ended, well or not.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(double value, const std::string& currency,
                             const std::vector<std::pair<std::string, EventValue>>& params) = 0;
};

// The four together, as the platform supplies them.
struct AnalyticsServices {
    IProductMetricsService* productMetrics = nullptr;
    IAttributionService* attribution = nullptr;
    IPlatformAnalyticsService* platformAnalytics = nullptr;
    ISocialSdk* socialSdk = nullptr;
};

}  // namespace hm

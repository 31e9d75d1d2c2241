#pragma once

// The analytics services of the desktop: every event any of them is handed becomes one JSON line
// in a file of the data folder, newest last. The file is capped: past the cap the oldest lines
// go. It is rewritten whole on a worker thread, coalescing events that come in a burst.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/analytics_services.h"

namespace hm {

class DesktopAnalytics : public IProductMetricsService,
                         public IAttributionService,
                         public IPlatformAnalyticsService,
                         public ISocialSdk {
public:
    static constexpr std::size_t DefaultCapBytes = 256 * 1024;

    explicit DesktopAnalytics(std::filesystem::path file, std::size_t capBytes = DefaultCapBytes);
    ~DesktopAnalytics() override;

    AnalyticsServices Services() { return {this, this, this, this}; }

    // Product metrics.
    void Start() override {}
    std::string Description() const override { return "desktop analytics file"; }
    void ReportEvent(const std::string& name, const EventParams* params) override;
    // Attribution.
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& params) override;
    void LogAdRevenue(const AdRevenueReport& report) override;
    // Platform analytics.
    bool HasDefaultInstance() const override { return true; }
    void CreateDefaultInstance() override {}
    engine::Task<bool> CheckAndFixDependencies() override;
    void SetDebugLogging(bool) override {}
    engine::Task<std::string> InstanceId() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<PlatformParameter>& params) override;
    // Social SDK.
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override {}
    void LogPurchase(double value, const std::string& currency,
                     const std::vector<std::pair<std::string, EventValue>>& params) override;

    // Waits until every line so far is in the file; for an orderly exit and for tests.
    void Flush();

    struct Shared;

private:
    void Append(std::string line);

    std::shared_ptr<Shared> _shared;
};

}  // namespace hm

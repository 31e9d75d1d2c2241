/*
 * Records what the game sends to four analytics services and lets a test script how they start.
 * The three event services append a prefixed line to the shared journal and also keep the full
 * event in a list of their own, so order is read from the journal and content from the lists. The
 * social service stays out of the journal and keeps only purchases and counts.
 * FakeAnalyticsServices ties them together and must outlive the code that is given its pointers.
 */
#pragma once

// Scriptable stand-ins of the outside analytics services: each records what it was handed, in
// one shared journal so that tests can read the order across services.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/completion.h"
#include "platform/analytics_services.h"

namespace hm::testing {

struct AnalyticsJournal {
    std::vector<std::string> lines;  // "service:event"
};

class FakeProductMetrics : public IProductMetricsService {
public:
    explicit FakeProductMetrics(AnalyticsJournal& journal) : _journal(journal) {}
    void Start() override {
        // Thrown before the flag is set, so a failed start leaves started false. The switch is not
        // reset: each later start fails too until the test clears it.
        if (failStart) throw std::runtime_error("product metrics template missing");
        started = true;
    }
    std::string Description() const override { return "metrics 1.0 (API 1)"; }
    void ReportEvent(const std::string& name, const EventParams* params) override {
        _journal.lines.push_back("metrics:" + name);
        // A null pointer and an empty map both end up as empty params; hadMap is what tells them
        // apart.
        events.push_back({name, params ? *params : EventParams{}, params != nullptr});
    }
    struct Received {
        std::string name;
        EventParams params;
        bool hadMap;
    };
    std::vector<Received> events;
    bool started = false;
    bool failStart = false;

private:
    AnalyticsJournal& _journal;
};

class FakeAttribution : public IAttributionService {
public:
    explicit FakeAttribution(AnalyticsJournal& journal) : _journal(journal) {}
    void Start() override { started = true; }
    std::string Description() const override { return "attribution 6.0"; }
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& params) override {
        _journal.lines.push_back("attribution:" + name);
        events.push_back({name, params});
    }
    // Goes to its own list and not to the journal, so its order relative to events cannot be read
    // there.
    void LogAdRevenue(const AdRevenueReport& report) override { revenues.push_back(report); }
    struct Received {
        std::string name;
        std::vector<std::pair<std::string, std::string>> params;
    };
    std::vector<Received> events;
    std::vector<AdRevenueReport> revenues;
    bool started = false;

private:
    AnalyticsJournal& _journal;
};

class FakePlatformAnalytics : public IPlatformAnalyticsService {
public:
    explicit FakePlatformAnalytics(AnalyticsJournal& journal) : _journal(journal) {}
    bool HasDefaultInstance() const override { return hasInstance; }
    void CreateDefaultInstance() override { hasInstance = true; }
    engine::Task<bool> CheckAndFixDependencies() override {
        ++dependencyChecks;
        // The count goes up before the comparison. With unavailableChecks at 2, the first and
        // second checks give false and the third gives true; with 0 the first already succeeds.
        co_return dependencyChecks > unavailableChecks;
    }
    void SetDebugLogging(bool on) override { debugLogging = on; }
    engine::Task<std::string> InstanceId() override {
        ++instanceIdRequests;
        co_return instanceId;
    }
    void LogEvent(const std::string& name) override {
        _journal.lines.push_back("platform:" + name);
        // Stored with an empty list, so afterwards it looks the same as a call to the other
        // overload with no parameters.
        events.push_back({name, {}});
    }
    void LogEvent(const std::string& name, const std::vector<PlatformParameter>& params) override {
        _journal.lines.push_back("platform:" + name);
        events.push_back({name, params});
    }
    struct Received {
        std::string name;
        std::vector<PlatformParameter> params;
    };
    std::vector<Received> events;
    bool hasInstance = false;
    bool debugLogging = false;
    int dependencyChecks = 0;
    int unavailableChecks = 0;  // checks that report the dependencies missing
    int instanceIdRequests = 0;
    std::string instanceId = "instance-7";

private:
    AnalyticsJournal& _journal;
};

class FakeSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    // Holds the callback without calling it or changing initialized. A second call replaces the
    // first callback.
    void Initialize(std::function<void()> done) override { pending = std::move(done); }
    void ActivateApp() override { ++activations; }
    void LogPurchase(double value, const std::string& currency,
                     const std::vector<std::pair<std::string, EventValue>>& params) override {
        purchases.push_back({value, currency, params});
    }
    // Finishes a start-up that was asked for.
    void FinishStart() {
        // Set before the callback runs, so code inside it already sees the service as initialized.
        // The callback is kept, and a second FinishStart would run it again.
        initialized = true;
        if (pending) pending();
    }
    struct Purchase {
        double value;
        std::string currency;
        std::vector<std::pair<std::string, EventValue>> params;
    };
    std::vector<Purchase> purchases;
    std::function<void()> pending;
    // Starts as true, so a test of the start-up path has to set it to false first.
    bool initialized = true;
    int activations = 0;
};

// All four, wired to one journal.
struct FakeAnalyticsServices {
    // Must stay the first member: the services below keep references to it, and members are built
    // in order and destroyed in reverse.
    AnalyticsJournal journal;
    FakeProductMetrics metrics{journal};
    FakeAttribution attribution{journal};
    FakePlatformAnalytics platform{journal};
    FakeSocialSdk social;

    AnalyticsServices Services() { return {&metrics, &attribution, &platform, &social}; }
};

}  // namespace hm::testing

#pragma once

// The game-facing analytics hub. Every event of the game goes through SendCustomEvent on the
// main thread; it reaches the providers that the start-up screen registered, in registration
// order, and then the second hub. Before the first registration events reach nobody. Its state
// belongs to the running application.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "platform/analytics_services.h"

namespace hm {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Answers whether the provider is ready.
    virtual engine::Task<bool> Init() = 0;
    virtual void SendCustomEvent(const std::string& eventName, const EventParams* param,
                                 const std::optional<std::string>& commonName) = 0;
};

class Analytics {
public:
    // Empties the hub; the application's earliest start-up hook runs it.
    static void Init();
    static void RegisterProvider(std::shared_ptr<IAnalytics> provider);

    // `param` may be none; `commonName` is the name the attribution service files the event
    // under (and tests against its exclusion list) in place of `eventName`.
    static void SendCustomEvent(const std::string& eventName, EventParams* param = nullptr,
                                const std::optional<std::string>& commonName = std::nullopt);
    // For callers that build the map in place.
    static void SendCustomEvent(const std::string& eventName, EventParams param,
                                const std::optional<std::string>& commonName = std::nullopt) {
        SendCustomEvent(eventName, &param, commonName);
    }

    // Extra parameters added to every event; nothing in the game adds any.
    static void AddCustomEventsExtraParam(const std::string& key,
                                          std::function<EventValue()> producer);

    static bool IsEnabled();
    static std::size_t ProviderCount();
};

// Milestone lists of numbered events: a counter value found in its list raises that event.
struct AnalyticsData {
    std::vector<int> LevelAchivedList;
    std::vector<int> DiffFoundedList;
    std::vector<int> FullScreenAdsList;
    std::vector<int> StartedAndCompletedLevelsList;

    // The asset of the running application (empty lists until set).
    static AnalyticsData& Instance();
    static const std::vector<int>& LevelAchived() { return Instance().LevelAchivedList; }
    static const std::vector<int>& DiffFounded() { return Instance().DiffFoundedList; }
    static const std::vector<int>& FullScreenAds() { return Instance().FullScreenAdsList; }
    static const std::vector<int>& StartedAndCompletedLevels() {
        return Instance().StartedAndCompletedLevelsList;
    }
};

// The analytics settings: what the attribution service must never receive.
struct AnalyticsConfig {
    bool isDebug = true;
    std::vector<std::string> AttributionUnnecessaryEventsList;

    static AnalyticsConfig& Instance();
    static bool IsDebugBuild() { return Instance().isDebug; }
    static const std::vector<std::string>& AttributionUnnecessaryEvents() {
        return Instance().AttributionUnnecessaryEventsList;
    }
};

// The text form an analytics service gets of a value: text as it is, integers in decimal, reals
// in their shortest form, flags as "True" or "False". None for a null.
std::optional<std::string> EventValueText(const EventValue& value);

}  // namespace hm

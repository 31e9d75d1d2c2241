#pragma once

// The second analytics hub: it receives every event after the first hub's providers and hands a
// copy of its parameters to one provider per kind. The publisher's own REST provider is the one
// registered here. Its state belongs to the running application. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics_services.h"

namespace hm::AnalyticsCore {

enum class AnalyticsType {
    Attribution = 0,
    PlatformAnalytics = 1,
    ProductMetrics = 2,
    Tarrowby = 3
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual AnalyticsType Type() const = 0;
    virtual void SetUserData() = 0;
    virtual void SendCustomEvent(const std::string& eventName, const EventParams& param) = 0;
    virtual void SendTutorialStep(int step) = 0;
    virtual void SendBufferedEvents() = 0;
};

// An event as the hub carries it; it keeps its own copy of the parameters.
class AnalyticEventDTO {
public:
    AnalyticEventDTO(std::string name, const EventParams& params)
        : _eventName(std::move(name)), _parameters(params) {}
    explicit AnalyticEventDTO(std::string name) : _eventName(std::move(name)) {}
    const std::string& EventName() const { return _eventName; }
    const EventParams& Parameters() const { return _parameters; }

private:
    std::string _eventName;
    EventParams _parameters;
};

using ValueProducer = std::function<EventValue()>;

class Analytics {
public:
    enum class AnalyticsIncludingType { Include = 0, Exclude = 1 };

    // A second provider of a kind already present is refused with std::logic_error.
    static void RegisterProvider(std::shared_ptr<IAnalytics> provider);
    static void SendCustomEvent(const std::string& eventName, EventParams* param);
    static void SendCustomEventInIncludedAnalytics(const std::string& eventName, EventParams* param,
                                                   AnalyticsIncludingType includingType,
                                                   const std::vector<AnalyticsType>& types);
    static void SetUserData();
    static void SendTutorialStep(int step, bool sendCustomEvent);
    static void SendBufferedEvents();

    static void AddOrUpdateCustomEventsParam(const std::string& key, ValueProducer producer);
    static void AddOrUpdateTutorialEventsParam(const std::string& key, ValueProducer producer);
    static void RemoveCustomEventsParam(const std::string& key);
    static void RemoveTutorialEventsParam(const std::string& key);

    static bool IsEnabled();
};

}  // namespace hm::AnalyticsCore

#pragma once

// The publisher's analytics provider and its event buffer. Events gather in the buffer; the
// 20th, or the loss of focus while the provider is started, turns the buffer into one request
// at the back of the queue, which is then ticked at once. Nothing is stored on the device.

#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/rest/analytic_event.h"
#include "ads_analytics/rest/queue_processor.h"
#include "engine/async/event.h"
#include "foundation/container/container.h"

namespace hm {

class Buffer {
public:
    static constexpr std::size_t Capacity = 20;

    explicit Buffer(std::shared_ptr<QueueProcessor> queueProcessor)
        : _queueProcessor(std::move(queueProcessor)) {
        _packageOfEvents.reserve(Capacity);
    }

    void AddToBuffer(const std::string& eventName, const EventParams& parameters);
    void CheckForSending();
    void ImmediateSending();
    std::size_t Count() const { return _packageOfEvents.size(); }

private:
    AnalyticEventDTO CreateAEvent(const std::string& eventName, const EventParams& parameters);

    std::shared_ptr<QueueProcessor> _queueProcessor;
    std::vector<AnalyticEventDTO> _packageOfEvents;
};

class TarrowbyProvider : public AnalyticsCore::IAnalytics, public IContainerMember {
public:
    explicit TarrowbyProvider(std::shared_ptr<Buffer> buffer) : _buffer(std::move(buffer)) {}

    AnalyticsCore::AnalyticsType Type() const override {
        return AnalyticsCore::AnalyticsType::Tarrowby;
    }
    void SetUserData() override {}
    void SendCustomEvent(const std::string& eventName, const EventParams& param) override {
        _buffer->AddToBuffer(eventName, param);
    }
    void SendTutorialStep(int step) override;
    void SendBufferedEvents() override { _buffer->ImmediateSending(); }

    // Flushes at every loss of focus from now until Dispose.
    void Initialization() override;
    void Dispose() override { _focus.Unsubscribe(); }

private:
    void OnApplicationFocusChanged(bool focus);

    std::shared_ptr<Buffer> _buffer;
    engine::Subscription _focus;
};

}  // namespace hm

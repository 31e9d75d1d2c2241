#pragma once

// The event's preview cards, the parts a lobby card is made of to announce an event, count
// down to its start and end, and offer a replay. They hold the configuration's times, parsed
// as the device's local time; the card's look belongs to the screen that places it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "foundation/util/async_timer.h"
#include "meta/event/event_data.h"

namespace hm {

class BaseEventPreview : public engine::Component {
public:
    bool IsOpened = false;
};

class TimedEventPreview : public BaseEventPreview {
public:
    using Clock = std::chrono::system_clock;

    engine::Ref<engine::Text> timerText;
    std::shared_ptr<AsyncTimer> Timer;
    // Local date-times; none for a text that reads as no date.
    std::optional<Clock::time_point> PreviewTime, StartTime, EndTime;

    void SetDateData(const IEventDateData& data) { ParseConfig(data); }
    void ParseConfig(const IEventDateData& data);
    // That time less the device's local time now; zero for a time not known.
    std::chrono::seconds BeforePreviewTime() const { return Before(PreviewTime); }
    std::chrono::seconds BeforeStartTime() const { return Before(StartTime); }
    std::chrono::seconds BeforeEndTime() const { return Before(EndTime); }

    // The date texts the configuration may hold, in the order they are tried.
    static std::optional<Clock::time_point> ParseDate(const std::string& text);

private:
    std::chrono::seconds Before(const std::optional<Clock::time_point>& time) const;
};

class EventPreview : public engine::ComponentBase<EventPreview, TimedEventPreview> {};
class LockedEventPreview : public engine::ComponentBase<LockedEventPreview, TimedEventPreview> {};
class RemindMeEventPreview : public engine::ComponentBase<RemindMeEventPreview, TimedEventPreview> {
};
class ReplayEventPreview : public engine::ComponentBase<ReplayEventPreview, TimedEventPreview> {};

}  // namespace hm

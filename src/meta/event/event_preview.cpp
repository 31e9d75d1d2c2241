/*
 * Reads the configuration's date texts into local times and measures how far off each one is.
 */
#include "meta/event/event_preview.h"

#include <sstream>

#include <date/date.h>

#include "engine/io/record_fields.h"
#include "engine/runtime/runtime.h"

namespace hm {

std::optional<TimedEventPreview::Clock::time_point> TimedEventPreview::ParseDate(
    const std::string& text) {
    for (std::string_view format : engine::CommonDateTexts) {
        // A new stream for each format, as a failed try leaves its error state and used-up text
        // behind. A format that matches just the beginning is refused too, because text remains.
        std::istringstream in(text);
        date::local_seconds local;
        in >> date::parse(std::string(format), local);
        if (!in.fail() && in.peek() == std::char_traits<char>::eof()) {
            // Kept as local wall time on the same scale as the runtime's LocalNow.
            return Clock::time_point(local.time_since_epoch());
        }
    }
    return std::nullopt;
}

void TimedEventPreview::ParseConfig(const IEventDateData& data) {
    PreviewTime = ParseDate(data.GetPreviewTime());
    StartTime = ParseDate(data.GetStartTime());
    EndTime = ParseDate(data.GetEndTime());
}

std::chrono::seconds TimedEventPreview::Before(const std::optional<Clock::time_point>& time) const {
    if (!time) return std::chrono::seconds{0};
    // Negative once the time has passed; floor rounds down, so half a second past gives -1.
    return std::chrono::floor<std::chrono::seconds>(*time - engine::Runtime::Get().LocalNow());
}

}  // namespace hm

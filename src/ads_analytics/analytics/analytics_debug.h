#pragma once

// The list of recent events that a hub keeps for an on-screen overlay while the overlay is
// enabled (nothing in the game enables it). Each hub has its own; entries last EventShowTime
// seconds of game time.

#include <string>
#include <vector>

#include "platform/analytics_services.h"

namespace hm {

struct AnalyticsDebugData {
    float ShowTime = 0;
    std::string Message;
};

class AnalyticsDebug {
public:
    bool Enabled = false;
    int EventShowTime = 30;
    std::vector<AnalyticsDebugData> Data;

    // The overlay of the first and of the second hub.
    static AnalyticsDebug& GameHub();
    static AnalyticsDebug& CoreHub();

    // "name: key: value; key: value; "
    void Add(const std::string& eventName, const EventParams& params);
    // Ages every entry by the frame's game time and drops those whose time is up; runs every
    // frame from the first entry on.
    void Update(float deltaTime);

private:
    bool _hooked = false;
};

}  // namespace hm

#pragma once

// The list of recent events that a hub keeps for an on-screen overlay while the overlay is
// enabled (nothing in the game enables it). Each hub has its own; entries last EventShowTime
// seconds of game time. While enabled, the entries show newest first in a dark box across the
// screen near its bottom, above everything else.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/analytics_services.h"

namespace hm {

struct AnalyticsDebugData {
    float ShowTime = 0;
    std::string Message;
};

class AnalyticsDebugView;

class AnalyticsDebug {
public:
    int EventShowTime = 30;
    std::vector<AnalyticsDebugData> Data;

    // The overlay of the first and of the second hub.
    static AnalyticsDebug& GameHub();
    static AnalyticsDebug& CoreHub();

    bool Enabled() const { return _enabled; }
    // Turning it on starts the overlay's frame loop, which ends once it is off and empty.
    void SetEnabled(bool enabled);

    // "name: key: value; key: value; "
    void Add(const std::string& eventName, const EventParams& params);
    // Ages every entry by the frame's game time and drops those whose time is up.
    void Update(float deltaTime);
    // The drawing pass of a frame: the entries on screen while enabled, nothing otherwise.
    void OnGui();

private:
    void Hook();

    bool _enabled = false;
    bool _hooked = false;
    engine::Ref<AnalyticsDebugView> _view;
};

// The overlay's box: one line of white text per entry in a scroll view.
class AnalyticsDebugView : public engine::ComponentBase<AnalyticsDebugView> {
public:
    static constexpr float kHeight = 400;
    static constexpr float kAboveBottom = 100;
    static constexpr int kFontSize = 50;

    engine::Ref<engine::Node> content;

    // Rebuilds the lines when the entries changed; the newest comes first.
    void Show(const std::vector<AnalyticsDebugData>& data);
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

// Builds the box under the parent, across its width.
AnalyticsDebugView& BuildAnalyticsDebugView(engine::Node& parent, std::string name);

}  // namespace hm

#pragma once

// ComponentEvent is the event a component raises (a button's Click, a scroll view's value
// change). A copy of the component, as a template copy makes, starts with no listeners: whoever
// wired the original wires the copy anew, and the original's listeners never hear the copy.

#include "engine/async/event.h"

namespace engine {

template <typename... Args>
class ComponentEvent : public Event<Args...> {
public:
    ComponentEvent() = default;
    ComponentEvent(const ComponentEvent&) : Event<Args...>() {}
    ComponentEvent& operator=(const ComponentEvent&) { return *this; }
};

}  // namespace engine

#pragma once

// What a host reports from the outside world, in the order it happened.

#include <cstdint>
#include <variant>

#include "engine/base/math.h"

namespace engine {

enum class Key { Back, Other };

// Mouse buttons are pointers -1 (left), -2 (right), -3 (middle); touches use their finger
// number from 0.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel } phase;
    int pointerId = -1;
    Vec2 position;  // screen pixels, y-up
};
struct WheelEvent {
    Vec2 position;
    float delta = 0;  // notches, positive away from the user
};
struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
};
struct FocusEvent {
    bool hasFocus = true;
};
struct PauseEvent {
    bool paused = false;
};
struct QuitEvent {};
struct ResizeEvent {
    int width = 0, height = 0;  // pixels
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, FocusEvent, PauseEvent,
                                QuitEvent, ResizeEvent>;

}  // namespace engine

#pragma once

// The state of pointers and keys in the current frame, built from the host's events: touches
// with their phases, the mouse, the wheel and the back key. Screens poll it; the UI's event
// system turns the same events into clicks and drags.

#include <optional>
#include <vector>

#include "engine/host/input_event.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Touches of this frame, ended ones included for the frame in which they end.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(index); }
    const std::vector<Touch>& Touches() const { return _touches; }

    Vec2 MousePosition() const { return _mousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Wheel notches this frame.
    float MouseScrollDelta() const { return _wheel; }

    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKey(Key key) const;

    // ---- from the runtime ----
    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    std::vector<Touch> _touches;
    Vec2 _mousePosition;
    bool _mouseHeld[3] = {}, _mouseDown[3] = {}, _mouseUp[3] = {};
    float _wheel = 0;
    bool _backHeld = false, _backDown = false, _backUp = false;
};

}  // namespace engine

/*
 * Turns a stream of input events into state that can be queried during a frame. BeginFrame clears
 * what lasts one frame and must run before that frame's events reach Apply, or it would wipe what
 * they recorded. Held buttons, the held back key and unfinished touches carry over from frame to
 * frame.
 */
#include "engine/runtime/input.h"

#include <algorithm>

namespace engine {

bool Input::GetMouseButton(int button) const {
    // The range test comes first, so an unknown button reads as not held instead of indexing
    // outside the array.
    return button >= 0 && button < 3 && _mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && _mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && _mouseUp[button];
}

bool Input::GetKeyDown(Key key) const {
    return key == Key::Back && _backDown;
}
bool Input::GetKeyUp(Key key) const {
    return key == Key::Back && _backUp;
}
bool Input::GetKey(Key key) const {
    return key == Key::Back && _backHeld;
}

void Input::BeginFrame() {
    // Finished touches stay listed until the next frame begins, so that readers get to see their
    // final phase.
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        // A touch counts as stationary until a move arrives in this frame.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    std::fill(std::begin(_mouseDown), std::end(_mouseDown), false);
    std::fill(std::begin(_mouseUp), std::end(_mouseUp), false);
    _wheel = 0;
    _backDown = _backUp = false;
}

void Input::Apply(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        if (pointer->pointerId < 0) {
            // Negative ids are mouse buttons: -1 is button 0, -2 is 1 and -3 is 2. Lower ids still
            // move the mouse position but press nothing.
            int button = -pointer->pointerId - 1;
            _mousePosition = pointer->position;
            if (button < 3) {
                if (pointer->phase == PointerEvent::Phase::Down) {
                    _mouseHeld[button] = _mouseDown[button] = true;
                } else if (pointer->phase == PointerEvent::Phase::Up ||
                           pointer->phase == PointerEvent::Phase::Cancel) {
                    // A release counts only if the button was held. A press and release within one
                    // frame leave both the down and up flags set, with the button no longer held.
                    if (_mouseHeld[button]) _mouseUp[button] = true;
                    _mouseHeld[button] = false;
                }
            }
            return;
        }
        // Finished touches are skipped, so a finger id reused within the same frame starts a new
        // entry.
        auto found = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& touch) {
            return touch.fingerId == pointer->pointerId && touch.phase != TouchPhase::Ended &&
                   touch.phase != TouchPhase::Canceled;
        });
        switch (pointer->phase) {
            case PointerEvent::Phase::Down:
                // A second Down for a finger already touching is ignored.
                if (found == _touches.end())
                    _touches.push_back(
                        {pointer->pointerId, pointer->position, {}, TouchPhase::Began});
                break;
            case PointerEvent::Phase::Move:
                if (found != _touches.end()) {
                    // Deltas add up over the frame: moves from x 0 to 3 and then to 8 report 8,
                    // not 5.
                    found->deltaPosition += pointer->position - found->position;
                    found->position = pointer->position;
                    // A touch that moves in its first frame stays Began, so its start is not lost
                    // to readers.
                    if (found->phase != TouchPhase::Began) found->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Phase::Up:
            case PointerEvent::Phase::Cancel:
                if (found != _touches.end()) {
                    found->deltaPosition += pointer->position - found->position;
                    found->position = pointer->position;
                    found->phase = pointer->phase == PointerEvent::Phase::Up ? TouchPhase::Ended
                                                                             : TouchPhase::Canceled;
                }
                break;
        }
        return;
    }
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // Several wheel events in one frame are summed.
        _wheel += wheel->delta;
        _mousePosition = wheel->position;
        return;
    }
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (key->key != Key::Back) return;
        if (key->down) {
            // Repeated key-down events while the key is held do not report a new press.
            if (!_backHeld) _backDown = true;
            _backHeld = true;
        } else {
            if (_backHeld) _backUp = true;
            _backHeld = false;
        }
    }
}

}  // namespace engine

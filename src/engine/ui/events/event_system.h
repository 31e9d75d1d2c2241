#pragma once

// The event system turns the host's pointer events into UI events: it finds the front graphic
// under each pointer, and sends down, up, click, enter, exit, drag and scroll events to the
// components that handle them (event_handlers.h). Every finger and mouse button keeps its own
// PointerEventData, so several fingers press and drag different targets at once.
//
// Events of a frame are taken as the host reports them and handled in PreUpdate, in order,
// once the frame's Input holds all of them: a handler that reads Input's touches sees the same
// fingers that the event system delivers. One event system belongs to a runtime; add it after
// the UISystem.

#include <map>
#include <optional>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class EventSystem : public RuntimeSystem {
public:
    explicit EventSystem(Runtime& runtime) : _runtime(runtime) {}

    static EventSystem* Current();

    // Pixels a pointer moves before a drag begins, at 160 dots per inch; scaled by the
    // screen's density so that a drag needs the same finger travel on every screen.
    float PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(float pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }
    float DragThreshold() const;

    // The front graphic under a screen point, if any.
    RaycastResult Raycast(Vec2 screenPoint) const;
    // The data of a finger or mouse button while the system tracks it, else null.
    const PointerEventData* Pointer(int pointerId) const;
    // Whether a pointer is over a graphic that catches taps.
    bool IsPointerOverGraphic(int pointerId) const;

    void OnEvent(const InputEvent& event) override;
    void PreUpdate() override;

private:
    void Handle(const PointerEvent& event);
    void HandleWheel(const WheelEvent& event);
    static void Locate(PointerEventData& data, const RaycastResult& hit);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void Drag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, Node* target);

    struct Tracked {
        PointerEventData data;
        bool down = false;
    };
    Tracked& Mouse(int button);

    Runtime& _runtime;
    float _pixelDragThreshold = 10;
    std::vector<InputEvent> _pending;
    // Kept after a release, so that a second tap on the same target counts as a double tap.
    std::map<int, Tracked> _pointers;
};

}  // namespace engine

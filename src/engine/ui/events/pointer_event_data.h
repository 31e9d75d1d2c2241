#pragma once

// PointerEventData is what the event system knows about one pointer (a finger or a mouse
// button) while it is down and moving: where it is and was pressed, what it pressed and drags,
// and whether its release still counts as a click. Handlers read it and may change the few
// fields meant for them (useDragThreshold, eligibleForClick).

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace engine {

// The mouse button a pointer is; every finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

// The front graphic under a pointer.
struct RaycastResult {
    Ref<Graphic> graphic;
    Vec2 screenPosition;
    Vec3 worldPosition;

    bool IsValid() const { return static_cast<bool>(graphic); }
    // The node of the hit graphic, or null.
    Node* GetNode() const;
};

struct PointerEventData {
    // Fingers from 0; mouse buttons -1 (left), -2 (right), -3 (middle).
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position;       // screen pixels, y-up
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;    // wheel notches of a scroll event, y positive away from the user
    int clickCount = 0;
    double clickTime = 0;  // unscaled seconds of the last press
    bool dragging = false;
    // Still a click when released over the pressed target; cleared once a drag takes over.
    bool eligibleForClick = false;
    // A drag begins only after the pointer moved the threshold away; a slider turns this off
    // in its potential-drag step so it follows at once.
    bool useDragThreshold = true;

    Ref<Node> pointerEnter;     // the node under the pointer
    Ref<Node> pointerPress;     // the node that handles this press (down or click)
    Ref<Node> rawPointerPress;  // the node hit at the press, handler or not
    Ref<Node> pointerDrag;      // the node that handles the drag
    Ref<Node> lastPress;        // the pressed node of the previous press, for double taps
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Nodes the pointer is inside, from the hit node upward.
    std::vector<Ref<Node>> hovered;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace engine

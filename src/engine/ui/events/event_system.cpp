/*
 * Turns queued input into pointer events on UI nodes. OnEvent only stores pointer and wheel
 * events; PreUpdate handles them in order, casting a ray for each and recording the hit through
 * Locate. EnterAndExit then keeps the hover chain, while Press picks the press and drag targets
 * that Drag and Release work on until the pointer lifts. Each finger and each mouse button has its
 * own entry in _pointers: fingers under ids from 0 up, buttons under negative ids.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <exception>

#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

namespace {
// Two presses of one target closer than this are a double tap.
constexpr double DoubleTapSeconds = 0.3;
}  // namespace

// Rethrows the exception being handled to learn its type, so it must be called from inside a catch
// block, as Execute does; with no exception in flight, the bare throw would end the program.
void events::ReportHandlerFailure() {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("[EventSystem] A pointer event handler failed: {}", failure.what());
    } catch (...) {
        Log::Error("[EventSystem] A pointer event handler failed");
    }
}

Node* RaycastResult::GetNode() const {
    Graphic* hit = graphic.Get();
    return hit ? &hit->GetNode() : nullptr;
}

EventSystem* EventSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindSystem<EventSystem>() : nullptr;
}

float EventSystem::DragThreshold() const {
    float dpi = _runtime.GetHost().Screen().dpi;
    // The threshold is scaled by density so that it covers a similar distance on dense screens: a
    // setting of 10 becomes 20 pixels at 320 dpi. A host that reports no dpi gets the setting as
    // plain pixels.
    return _pixelDragThreshold * (dpi > 0 ? dpi / 160.f : 1.f);
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) const {
    RaycastResult result;
    // Filled in even when nothing is hit, because Locate takes the pointer's position from the
    // result.
    result.screenPosition = screenPoint;
    // Screen-space UI: the world is the screen's pixels.
    result.worldPosition = Vec3(screenPoint);
    if (UISystem* ui = _runtime.FindSystem<UISystem>()) {
        std::vector<Graphic*> hits = ui->RaycastAll(screenPoint);
        if (!hits.empty()) result.graphic = hits.front();
    }
    return result;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto found = _pointers.find(pointerId);
    // A finger's entry stays in the map after it lifts, so it counts only while down. Mouse
    // entries count with no button held, since a mouse also hovers.
    if (found == _pointers.end() || (pointerId >= 0 && !found->second.down)) return nullptr;
    return &found->second.data;
}

bool EventSystem::IsPointerOverGraphic(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerCurrentRaycast.IsValid();
}

void EventSystem::OnEvent(const InputEvent& event) {
    if (std::holds_alternative<PointerEvent>(event) || std::holds_alternative<WheelEvent>(event))
        _pending.push_back(event);
}

void EventSystem::PreUpdate() {
    std::vector<InputEvent> events;
    // The queue is emptied before any handler runs: an event that arrives during the loop waits
    // for the next PreUpdate and cannot disturb the vector being walked.
    events.swap(_pending);
    for (const InputEvent& event : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            Handle(*pointer);
        else if (const auto* wheel = std::get_if<WheelEvent>(&event))
            HandleWheel(*wheel);
    }
}

EventSystem::Tracked& EventSystem::Mouse(int button) {
    // Buttons 0, 1 and 2 become ids -1, -2 and -3; Handle reverses this with the same formula.
    int id = -1 - button;
    auto [found, added] = _pointers.try_emplace(id);
    if (added) {
        found->second.data.pointerId = id;
        found->second.data.button = static_cast<PointerButton>(button);
    }
    return found->second;
}

void EventSystem::Locate(PointerEventData& data, const RaycastResult& hit) {
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.delta = hit.screenPosition - data.position;
    data.position = hit.screenPosition;
    data.pointerCurrentRaycast = hit;
}

void EventSystem::Handle(const PointerEvent& event) {
    RaycastResult hit = Raycast(event.position);
    using Phase = PointerEvent::Phase;
    bool ending = event.phase == Phase::Up || event.phase == Phase::Cancel;

    if (event.pointerId < 0) {
        int button = -1 - event.pointerId;
        if (button > 2) return;
        // The mouse's buttons share one position; hovering follows the left one.
        for (int each = 0; each < 3; ++each) Locate(Mouse(each).data, hit);
        Tracked& left = Mouse(0);
        EnterAndExit(left.data, hit.GetNode());
        if (event.phase == Phase::Move) {
            for (int each = 0; each < 3; ++each)
                if (Tracked& mouse = Mouse(each); mouse.down) Drag(mouse.data);
            return;
        }
        Tracked& mouse = Mouse(button);
        if (event.phase == Phase::Down) {
            // A second down without an up between them cancels the first press, so its target
            // still gets its OnPointerUp but no click.
            if (mouse.down) Release(mouse.data, true);
            mouse.down = true;
            Press(mouse.data);
        } else if (ending && mouse.down) {
            Drag(mouse.data);
            mouse.down = false;
            Release(mouse.data, event.phase == Phase::Cancel);
        }
        return;
    }

    auto found = _pointers.find(event.pointerId);
    if (event.phase == Phase::Down) {
        if (found == _pointers.end()) {
            found = _pointers.try_emplace(event.pointerId).first;
            found->second.data.pointerId = event.pointerId;
        } else if (found->second.down) {
            // A finger reported down twice: its first press ends before the second begins.
            Release(found->second.data, true);
            EnterAndExit(found->second.data, nullptr);
        }
        Tracked& touch = found->second;
        touch.down = true;
        // Set before Locate so that the delta is zero; otherwise a finger landing far from where
        // it last lifted would seem to have jumped across the screen.
        touch.data.position = event.position;
        Locate(touch.data, hit);
        EnterAndExit(touch.data, hit.GetNode());
        Press(touch.data);
        return;
    }
    // A move or lift of a finger that is not down has no press to act on.
    if (found == _pointers.end() || !found->second.down) return;
    Tracked& touch = found->second;
    Locate(touch.data, hit);
    if (event.phase == Phase::Move) {
        EnterAndExit(touch.data, hit.GetNode());
        Drag(touch.data);
        return;
    }
    // The last stretch of movement still reaches the drag before the finger lifts.
    Drag(touch.data);
    touch.down = false;
    Release(touch.data, event.phase == Phase::Cancel);
    // A lifted finger hovers over nothing, so every node it was inside gets its exit.
    EnterAndExit(touch.data, nullptr);
}

void EventSystem::HandleWheel(const WheelEvent& event) {
    RaycastResult hit = Raycast(event.position);
    // All three buttons take the wheel's position, so the next mouse move measures its delta from
    // here.
    for (int each = 0; each < 3; ++each) Locate(Mouse(each).data, hit);
    PointerEventData& data = Mouse(0).data;
    EnterAndExit(data, hit.GetNode());
    data.scrollDelta = {0, event.delta};
    events::ExecuteHierarchy<IScrollHandler>(hit.GetNode(),
                                             [&](IScrollHandler& h) { h.OnScroll(data); });
    // Cleared so that later events on this pointer do not carry an old scroll amount.
    data.scrollDelta = {};
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Set before the handlers run, since OnPointerDown may read where the press landed, as Slider
    // does.
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    Node* hit = data.pointerCurrentRaycast.GetNode();
    Node* pressed = events::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A target that only takes clicks still counts as pressed.
    if (!pressed) pressed = events::FindHandler<IPointerClickHandler>(hit);

    double now = _runtime.GetScheduler().UnscaledTime();
    // Counts presses of one target in a row: at 10.0, 10.2 and 10.6 seconds the counts are 1, 2
    // and 1. The test for null keeps presses on empty space from adding up.
    if (pressed && data.lastPress == pressed && now - data.clickTime < DoubleTapSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up apart from the press target: on a toggle inside a scroll view, the toggle is
    // pressed while the scroll view is what would be dragged.
    data.pointerDrag = events::FindHandler<IDragHandler>(hit);
    events::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Sends up, then click, then end of drag. A cancelled press still sends the first and last, so
// that handlers can drop their state.
void EventSystem::Release(PointerEventData& data, bool canceled) {
    events::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click goes by what lies under the pointer now, so pressing one button and lifting over
    // another clicks neither.
    Node* clickTarget =
        events::FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.GetNode());
    if (!canceled && data.eligibleForClick && data.pointerPress &&
        data.pointerPress.Get() == clickTarget)
        events::Execute<IPointerClickHandler>(
            clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    // Kept for the double tap test in Press. After a drag that took the press away this is null,
    // so the next press counts as the first.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    if (data.dragging)
        events::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                         [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = DragThreshold();
        // Measured from the press and not from the last event, so a slow drag adds up. Squares are
        // compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against 100
        // and starts the drag.
        Vec2 moved = data.position - data.pressPosition;
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        events::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                           [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set only here, so Release sends OnEndDrag only for a drag that began.
        data.dragging = true;
    }
    // Once a drag takes over, what was pressed beneath it is released without a click.
    if (data.pointerPress != data.pointerDrag) {
        events::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    events::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Compares the old chain of hovered nodes with the one from the target up to the root, and tells
// only the nodes that differ. Moving between two buttons of one panel exits the first and enters
// the second, while the panel hears nothing. A null target exits them all.
void EventSystem::EnterAndExit(PointerEventData& data, Node* target) {
    // A null target never returns early: the entered node may have been destroyed while its
    // ancestors still wait for their exit.
    if (target && data.pointerEnter.Get() == target) return;
    std::vector<Node*> chain;
    for (Node* node = target; node; node = node->Parent()) chain.push_back(node);
    std::vector<Ref<Node>> before;
    before.swap(data.hovered);
    auto wasInside = [&](Node* node) {
        return std::any_of(before.begin(), before.end(),
                           [&](const Ref<Node>& each) { return each.Get() == node; });
    };
    for (const Ref<Node>& each : before) {
        Node* node = each.Get();
        // Nodes that are gone are skipped, and those still under the pointer stay entered.
        if (!node || std::find(chain.begin(), chain.end(), node) != chain.end()) continue;
        events::Execute<IPointerExitHandler>(
            node, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = target;
    for (Node* node : chain) {
        if (!wasInside(node))
            events::Execute<IPointerEnterHandler>(
                node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(node);
    }
}

}  // namespace engine

#pragma once

// The pointer events a component can handle: it derives from the interface, and the event
// system calls it when the event concerns its node. An event goes to the first node, from the
// hit one upward, that has an active and enabled component handling it, and there to every such
// component.

#include <functional>
#include <vector>

#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Told at the press when the node may be dragged, before any drag: the place to stop a moving
// scroll view or to drop the drag threshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

namespace events {

// The active and enabled components of a node that handle H, in component order.
template <typename H>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> found;
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return found;
    for (const auto& component : node.Components())
        if (!component->IsDestroyed() && component->IsActiveAndEnabled() &&
            dynamic_cast<H*>(component.get()))
            found.emplace_back(component.get());
    return found;
}

// The first node from `from` upward that handles H, or null.
template <typename H>
Node* FindHandler(Node* from) {
    for (Node* node = from; node; node = node->Parent())
        if (!HandlersOn<H>(*node).empty()) return node;
    return nullptr;
}

void ReportHandlerFailure();

// Calls every handler of H on the node; answers whether there was one. A handler that throws
// is logged and the others still run: one faulty control must not stop the frame.
template <typename H>
bool Execute(Node* node, const std::function<void(H&)>& call) {
    if (!node) return false;
    // Taken first: a handler may add components to the node or destroy its neighbours.
    std::vector<Ref<Component>> handlers = HandlersOn<H>(*node);
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(component));
        } catch (...) {
            ReportHandlerFailure();
        }
    }
    return !handlers.empty();
}

// Execute on the first handler from `from` upward; answers the node that handled it, or null.
template <typename H>
Node* ExecuteHierarchy(Node* from, const std::function<void(H&)>& call) {
    Node* node = FindHandler<H>(from);
    Execute<H>(node, call);
    return node;
}

}  // namespace events
}  // namespace engine

#pragma once

// Element is the base of every pooled or managed UI piece: a component that knows its own
// rectangle and where that lies in the world.

#include "engine/scene/node.h"

namespace hm {

class IElement {
public:
    virtual ~IElement() = default;
    virtual engine::Node& Transform() = 0;
    virtual engine::RectTransform& RectTransform() = 0;
    virtual engine::Rect WorldRect() = 0;
};

class Element : public engine::Component, public IElement {
public:
    engine::Node& Transform() override { return GetNode(); }
    engine::RectTransform& RectTransform() override { return GetNode().Transform(); }
    engine::Rect WorldRect() override { return GetNode().Transform().WorldRect(); }
};

// The node's element, as a copy of a pooled template carries it; null when it has none.
inline IElement* ElementOf(engine::Node& node) {
    for (const auto& component : node.Components())
        if (auto* element = dynamic_cast<IElement*>(component.get())) return element;
    return nullptr;
}

}  // namespace hm

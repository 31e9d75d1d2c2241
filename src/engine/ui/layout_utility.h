#pragma once

// The two roles of automatic layout. A LayoutSource tells the minimum, preferred and flexible
// size of its node along each axis (texts, images, layout groups, LayoutElement); a
// LayoutController sets sizes and positions (layout groups on their children, ContentSizeFitter
// on its own node). Axis 0 is the width, 1 the height. A negative value means "not set".

#include "engine/scene/node.h"

namespace engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called from the leaves up before sizes are read, width first, then height.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    // Among the sources of one node, the highest priority that sets a value wins.
    virtual int LayoutPriority() const { return 0; }
};

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Called from the root down, width first, then height.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of a node's own size run before those that place its children.
    virtual bool ControlsOwnSize() const { return false; }
};

namespace LayoutUtility {
inline float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void SetAlong(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float MinSize(const Node& node, int axis);
// Never below the minimum.
float PreferredSize(const Node& node, int axis);
float FlexibleSize(const Node& node, int axis);
// Whether the node takes part in its parent's layout.
bool IgnoresLayout(const Node& node);
// The enabled components of a node that play a role, in component order.
template <typename Role>
std::vector<Role*> Enabled(const Node& node) {
    std::vector<Role*> found;
    for (const auto& component : node.Components())
        if (auto* role = dynamic_cast<Role*>(component.get());
            role && component->Enabled() && !component->IsDestroyed())
            found.push_back(role);
    return found;
}
}  // namespace LayoutUtility

}  // namespace engine

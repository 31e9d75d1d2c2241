#pragma once

// The two roles of automatic layout. A LayoutSource tells the minimum, preferred and flexible
// size of its node along each axis (texts, images, layout groups, LayoutElement); a
// LayoutController sets sizes and positions (layout groups on their children, ContentSizeFitter
// on its own node). Axis 0 is the width, 1 the height. A negative value means "not set".

#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Nine places in a rectangle, row by row from the top-left: where a text sits in its
// rectangle, or a group's children in the room they do not fill.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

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

// The layout roles of a node's enabled components.
struct LayoutRoles {
    std::vector<LayoutSource*> sources;
    std::vector<LayoutController*> controllers;
    bool hasGroup = false;
    bool ignoresLayout = false;
};

namespace LayoutUtility {
// The roles of a node; while a RolesCache lives, each node's are found only once.
const LayoutRoles& Roles(const Node& node);

// Remembers the roles found during one rebuild, in which no component comes or goes: finding
// them is most of the cost of a layout. Main thread only.
class RolesCache {
public:
    RolesCache();
    ~RolesCache();
    RolesCache(const RolesCache&) = delete;
    RolesCache& operator=(const RolesCache&) = delete;

private:
    friend const LayoutRoles& Roles(const Node& node);
    std::unordered_map<const Node*, LayoutRoles> _roles;
    RolesCache* _outer;
};

inline float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void SetAlong(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};
// All three in one look at the node's components; the preferred size is never below the
// minimum.
Sizes SizesOf(const Node& node, int axis);
float MinSize(const Node& node, int axis);
float PreferredSize(const Node& node, int axis);
float FlexibleSize(const Node& node, int axis);
// Whether the node takes part in its parent's layout.
bool IgnoresLayout(const Node& node);
}  // namespace LayoutUtility

}  // namespace engine

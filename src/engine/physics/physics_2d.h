#pragma once

// Physics2D answers which 2D collider of the loaded scenes a ray or a point hits. A ray with no
// direction is a point test at its origin: what a tap's ray through the screen-space camera
// reduces to in the plane.

#include <limits>
#include <optional>

#include "engine/physics/collider_2d.h"

namespace engine {

// The collider a ray met first, where, and how far along the ray; empty when it met none.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    float distance = 0;  // world units from the ray's origin
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
public:
    static constexpr unsigned AllLayers = ~0u;
    static constexpr unsigned DefaultRaycastLayers = ~(1u << Collider2D::IgnoreRaycastLayer);

    // The nearest collider along the ray within the distance, on the layers of the mask. Among
    // colliders at the same distance the one latest in the hierarchy (drawn on top) wins.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                unsigned layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = DefaultRaycastLayers);
};

}  // namespace engine

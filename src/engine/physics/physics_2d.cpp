/*
 * Gathers the enabled colliders on the masked layers and tests each against a ray or point.
 * Raycast carries the ray into every collider's local space and keeps the nearest hit; without a
 * usable direction it hands over to OverlapPoint. Both settle ties in favour of the collider found
 * later.
 */
#include "engine/physics/physics_2d.h"

#include <cmath>

#include "engine/runtime/runtime.h"

namespace engine {

namespace {
std::vector<Collider2D*> CollidersOn(unsigned layerMask) {
    std::vector<Collider2D*> found;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return found;
    // The layer is a bit position: layer 2 is tested against mask bit 4.
    for (Collider2D* collider : runtime->Scenes().FindObjectsOfType<Collider2D>())
        if (collider->Enabled() && (layerMask & (1u << collider->Layer())))
            found.push_back(collider);
    return found;
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    RaycastHit2D best;
    if (std::isnan(distance) || distance < 0) return best;
    float length = direction.Length();
    // The negated comparison also catches a NaN length, which "length <= 0" would let through.
    if (!(length > 0) || !std::isfinite(length)) {
        if (Collider2D* hit = OverlapPoint(origin, layerMask)) best = {hit, origin, 0};
        return best;
    }
    // With a unit direction, the parameter t equals the distance in world units.
    Vec2 unit = direction / length;
    for (Collider2D* collider : CollidersOn(layerMask)) {
        const RectTransform& rect = collider->Transform();
        Affine toLocal = rect.WorldToLocal();
        if (toLocal.Determinant() == 0 || rect.LocalToWorld().Determinant() == 0) continue;
        // An affine map keeps a line's parameter, so t found in local space is world distance.
        std::optional<float> t =
            collider->IntersectLocal(toLocal.Apply(origin), toLocal.ApplyVector(unit), distance);
        // "<=" lets a later collider replace an earlier one at the same distance, for instance
        // when both contain the origin and answer 0.
        if (t && (!best || *t <= best.distance)) best = {collider, origin + unit * *t, *t};
    }
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    Collider2D* top = nullptr;
    for (Collider2D* collider : CollidersOn(layerMask))
        if (collider->OverlapPoint(point)) top = collider;
    return top;
}

}  // namespace engine

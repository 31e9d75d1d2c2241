/*
 * Answers point and ray tests in the node's own space, where a box stays axis-aligned and a circle
 * stays round however the node is turned or scaled. OverlapPoint converts the world point itself,
 * while IntersectLocal expects its caller to have converted origin and direction. Both ray tests
 * return 0 when the ray starts inside the shape.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>
#include <limits>

namespace engine {

bool Collider2D::OverlapPoint(Vec2 world) const {
    Affine toLocal = Transform().WorldToLocal();
    // A node scaled to nothing has no area to hit.
    if (toLocal.Determinant() == 0 || Transform().LocalToWorld().Determinant() == 0) return false;
    return ContainsLocal(toLocal.Apply(world));
}

// ---- box ----

Vec2 BoxCollider2D::Size() const {
    return _size ? *_size : Transform().LocalRect().Size();
}

Rect BoxCollider2D::LocalBox() const {
    Vec2 size = Size();
    // A given size is centred on the node's origin plus the offset; the default box is centred on
    // the node's rectangle plus the offset.
    Vec2 center = Offset() + (_size ? Vec2{} : Transform().LocalRect().Center());
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    return LocalBox().Contains(local);
}

std::optional<float> BoxCollider2D::IntersectLocal(Vec2 origin, Vec2 direction, float maxT) const {
    Rect box = LocalBox();
    if (box.Contains(origin)) return 0.f;
    // The slabs of the two axes; the ray is inside the box where it is inside both.
    float enter = 0, leave = maxT;
    float from[2] = {origin.x, origin.y}, step[2] = {direction.x, direction.y};
    float low[2] = {box.x, box.y}, high[2] = {box.XMax(), box.YMax()};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis never crosses its edges, and dividing by zero would spoil t0
        // and t1; it hits only if it already lies between them.
        if (step[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low[axis] - from[axis]) / step[axis];
        float t1 = (high[axis] - from[axis]) / step[axis];
        // A ray going in the negative direction meets the high edge first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    // For a box from 0 to 10 on both axes, a ray from (-5, 5) along (1, 0) has t0 = 5 and t1 = 15
    // on x, so it enters at 5.
    return enter;
}

// ---- circle ----

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
    return Vec2::Distance(local, Offset()) <= _radius;
}

std::optional<float> CircleCollider2D::IntersectLocal(Vec2 origin, Vec2 direction,
                                                      float maxT) const {
    Vec2 from = origin - Offset();
    float c = from.x * from.x + from.y * from.y - _radius * _radius;
    if (c <= 0) return 0.f;
    float a = direction.x * direction.x + direction.y * direction.y;
    if (a == 0) return std::nullopt;
    float b = from.x * direction.x + from.y * direction.y;
    float discriminant = b * b - a * c;
    if (discriminant < 0) return std::nullopt;
    // The origin is outside, so the smaller root is the entry point. With radius 50, origin (-100,
    // 0) and direction (1, 0), c is 7500, b is -100 and the discriminant 2500, giving t = 50.
    float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0 || t > maxT) return std::nullopt;
    return t;
}

}  // namespace engine

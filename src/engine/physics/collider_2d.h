#pragma once

// 2D colliders are shapes on nodes that taps and rays can hit without anything being drawn:
// a box or a circle in the node's own space, so they move, scale and turn with the node. A
// collider is on one of 32 layers, which ray casts filter by mask.

#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Collider2D : public Component {
public:
    // Layer 2 is left out of ray casts by default.
    static constexpr int IgnoreRaycastLayer = 2;

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer < 0 || layer > 31 ? 0 : layer; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vec2 world) const;
    // The smallest t in [0, maxT] at which local origin + t * direction is inside the local
    // shape, or none.
    virtual std::optional<float> IntersectLocal(Vec2 origin, Vec2 direction, float maxT) const = 0;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;

private:
    int _layer = 0;
    Vec2 _offset;
};

// A rectangle centred on the offset; by default the node's own rectangle.
class BoxCollider2D : public ComponentBase<BoxCollider2D, Collider2D> {
public:
    // The box's size, or the node's rectangle (which it follows) when none was given.
    Vec2 Size() const;
    void SetSize(std::optional<Vec2> size) { _size = size; }

    std::optional<float> IntersectLocal(Vec2 origin, Vec2 direction, float maxT) const override;

protected:
    bool ContainsLocal(Vec2 local) const override;

private:
    Rect LocalBox() const;
    std::optional<Vec2> _size;
};

// A circle around the offset.
class CircleCollider2D : public ComponentBase<CircleCollider2D, Collider2D> {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0 ? 0 : radius; }

    std::optional<float> IntersectLocal(Vec2 origin, Vec2 direction, float maxT) const override;

protected:
    bool ContainsLocal(Vec2 local) const override;

private:
    float _radius = 50;
};

}  // namespace engine

#pragma once

// The placement of a node inside its parent's rectangle, as every screen is laid out: anchors
// (a corner or a stretch of the parent's rectangle), a pivot, a position from the anchors, a size
// beyond the anchors, scale and rotation. Derived values (the node's own rectangle, its local and
// world maps) are computed from these and the parent's rectangle whenever they are asked for.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Node;

class RectTransform {
public:
    explicit RectTransform(Node& node) : _node(&node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Takes every placement value of another node's rectangle.
    void CopyPlacement(const RectTransform& other) {
        SetAnchors(other._anchorMin, other._anchorMax);
        SetPivot(other._pivot);
        SetAnchoredPosition(other._anchoredPosition);
        SetSizeDelta(other._sizeDelta);
        SetLocalScale(other._localScale);
        SetRotation(other._rotation);
    }

    Node& GetNode() const { return *_node; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 LocalScale() const { return _localScale; }
    float Rotation() const { return _rotation; }  // degrees, counter-clockwise

    void SetAnchorMin(Vec2 v) { Set(_anchorMin, v); }
    void SetAnchorMax(Vec2 v) { Set(_anchorMax, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Set(_anchorMin, min);
        Set(_anchorMax, max);
    }
    void SetPivot(Vec2 v) { Set(_pivot, v); }
    void SetAnchoredPosition(Vec2 v) { Set(_anchoredPosition, v); }
    void SetSizeDelta(Vec2 v) { Set(_sizeDelta, v); }
    void SetLocalScale(Vec2 v) { Set(_localScale, v); }
    void SetRotation(float degrees) { Set(_rotation, degrees); }

    // Fills the parent's rectangle, with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot at one point of the parent (0..1 each way), with the given size.
    void Place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {-1, -1});

    // The node's own rectangle in its local space, the pivot at the origin.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Keeps anchors and pivot; sets the size along one or both axes.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    // Position of the pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // Position of the pivot in world space (canvas pixels of the screen, y-up).
    Vec2 Position() const;
    void SetPosition(Vec2 world);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 LossyScale() const;

    // Corners of the own rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vec2 out[4]) const;
    // The bounding box of the world corners.
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // Bumps whenever anything that places any node changes; cached layouts compare against it.
    static std::uint64_t Epoch();
    static void Touch();

private:
    template <typename V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        Touch();
    }
    Rect ParentRect() const;

    Node* _node;
    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{}, _sizeDelta{100, 100}, _localScale{1, 1};
    float _rotation = 0;
    mutable std::uint64_t _cacheEpoch = 0;
    mutable Affine _cachedWorld;
};

}  // namespace engine

/*
 * Turns anchors, pivot, offsets, scale and rotation into rectangles and affine maps. Sizes and
 * positions are worked out through the chain of parents on each call, while the world map is
 * cached per node and tagged with one global counter. The setters raise that counter when a value
 * really changes, so a change to one node makes the cached world maps of all nodes stale.
 */
#include "engine/scene/rect_transform.h"

#include <atomic>

#include "engine/scene/node.h"

namespace engine {
namespace {
// Starts at 1 while a transform's cache tag starts at 0, so a new transform never takes its empty
// cache for a valid one.
std::atomic<std::uint64_t> epoch{1};
}

std::uint64_t RectTransform::Epoch() {
    return epoch.load(std::memory_order_relaxed);
}
void RectTransform::Touch() {
    epoch.fetch_add(1, std::memory_order_relaxed);
}

Rect RectTransform::ParentRect() const {
    Node* parent = _node->Parent();
    return parent ? parent->Transform().LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const {
    Rect parent = ParentRect();
    // With anchors 0 to 1 in a parent 200 wide, a size delta of -20 gives 180; with equal anchors
    // the size is the delta alone.
    Vec2 size = (_anchorMax - _anchorMin).Scale(parent.Size()) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    Rect parent = ParentRect();
    // Solves the size formula of LocalRect for the delta, so the result holds for the parent's
    // present size.
    SetSizeDelta(size - (_anchorMax - _anchorMin).Scale(parent.Size()));
}

void RectTransform::SetWidth(float width) {
    SetSize({width, Size().y});
}
void RectTransform::SetHeight(float height) {
    SetSize({Size().x, height});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    // In a parent 200 wide, insets of 10 left and 30 right give a width of 160 and a centre
    // shifted by -10, so the node spans 10 to 170.
    SetSizeDelta({-(left + right), -(bottom + top)});
    SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot) {
    SetAnchors(anchor, anchor);
    // A negative x, as in the default argument, stands for "use the anchor as the pivot".
    SetPivot(pivot.x < 0 ? anchor : pivot);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Vec2 RectTransform::LocalPosition() const {
    Rect parent = ParentRect();
    Vec2 anchorMinPos = parent.Min() + parent.Size().Scale(_anchorMin);
    Vec2 anchorMaxPos = parent.Min() + parent.Size().Scale(_anchorMax);
    Vec2 reference{Lerp(anchorMinPos.x, anchorMaxPos.x, _pivot.x),
                   Lerp(anchorMinPos.y, anchorMaxPos.y, _pivot.y)};
    return reference + _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // The anchor reference point is the same before and after, so moving by the difference is
    // enough.
    SetAnchoredPosition(_anchoredPosition + (position - LocalPosition()));
}

Affine RectTransform::LocalToParent() const {
    return Affine::Translate(LocalPosition()) * Affine::Rotate(_rotation) *
           Affine::ScaleBy(_localScale);
}

Affine RectTransform::LocalToWorld() const {
    if (_cacheEpoch == Epoch()) return _cachedWorld;
    Affine world = LocalToParent();
    // The parent's map stands on the left because the node's own map must be applied to a point
    // first.
    if (Node* parent = _node->Parent()) world = parent->Transform().LocalToWorld() * world;
    _cachedWorld = world;
    _cacheEpoch = Epoch();
    return world;
}

Vec2 RectTransform::Position() const {
    return LocalToWorld().Apply({0, 0});
}

void RectTransform::SetPosition(Vec2 world) {
    Node* parent = _node->Parent();
    SetLocalPosition(parent ? parent->Transform().InverseTransformPoint(world) : world);
}

Vec2 RectTransform::LossyScale() const {
    Affine world = LocalToWorld();
    // These are lengths of the mapped axes, so a mirrored node still reports positive scales.
    return {Vec2{world.a, world.b}.Length(), Vec2{world.c, world.d}.Length()};
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    Rect rect = LocalRect();
    Affine world = LocalToWorld();
    out[0] = world.Apply(rect.Min());
    out[1] = world.Apply({rect.x, rect.YMax()});
    out[2] = world.Apply(rect.Max());
    out[3] = world.Apply({rect.XMax(), rect.y});
}

Rect RectTransform::WorldRect() const {
    Vec2 corners[4];
    WorldCorners(corners);
    // Starts from a real corner, since starting from zero would stretch the box to the origin.
    Vec2 min = corners[0], max = corners[0];
    for (Vec2 corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return LocalRect().Contains(InverseTransformPoint(screen));
}

}  // namespace engine

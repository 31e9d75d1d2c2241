/*
 * Rewrites a rectangle's anchors, pivot, size and position in a fixed order, because what a size
 * or an offset means depends on the anchors and the parent in force.
 */
#include "ui/effects/rect_extensions.h"

#include "engine/scene/node.h"

namespace hm {

namespace {
engine::Vec2 ParentWorldPosition(const engine::RectTransform& rect) {
    engine::Node* parent = rect.GetNode().Parent();
    return parent ? parent->Transform().Position() : engine::Vec2{};
}
}  // namespace

void RectExtensions::StretchToParentSize(engine::RectTransform& target) {
    target.SetAnchoredPosition(ParentWorldPosition(target));
    target.SetAnchors({0, 0}, {1, 1});
    target.SetPivot({0.5f, 0.5f});
    target.SetSizeDelta({0, 0});
    target.SetLocalScale({1, 1});
}

engine::Rect RectExtensions::GetWorldRect(const engine::RectTransform& rect) {
    engine::Vec2 corners[4];
    rect.WorldCorners(corners);
    // A 200 by 100 rectangle at world scale 0.5 gives 100 by 50.
    engine::Vec2 size = rect.Size().Scale(rect.LossyScale());
    return {corners[0].x, corners[0].y, size.x, size.y};
}

void RectExtensions::SetTopAnchor(engine::RectTransform& rect) {
    // The size is read before the anchors change; once both anchors meet in one point, the size
    // delta is the whole size, so writing it back keeps the rectangle as large as it was.
    engine::Vec2 size = rect.Size();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
}

void RectExtensions::SetAndStretchToParentSize(engine::RectTransform& target,
                                               engine::RectTransform& parent) {
    target.SetAnchoredPosition(parent.Position());
    target.SetAnchors({0, 0}, {1, 1});
    target.SetPivot({0.5f, 0.5f});
    target.SetSizeDelta(parent.Size());
    // Read before the parent changes and put back after it, since the same local offset would mean
    // another place under the new parent.
    engine::Vec2 world = target.Position();
    target.GetNode().SetParent(parent.GetNode());
    target.SetPosition(world);
    target.SetLocalScale({1, 1});
}

}  // namespace hm

#pragma once

// Layout groups place the active children of their node: in a row, in a column (here) or in a
// grid (grid_layout_group.h), inside the node's rectangle less its padding. A group also
// reports the size its children need, so groups nest and a ContentSizeFitter can size to them.
// Children place from the top-left corner; a LayoutElement on a child overrides its sizes or
// leaves it out.

#include <cstdint>
#include <vector>

#include "engine/ui/layout_utility.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    constexpr bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { Change(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

    float MinSize(int axis) const override { return _totalMin[axis & 1]; }
    float PreferredSize(int axis) const override { return _totalPreferred[axis & 1]; }
    float FlexibleSize(int axis) const override { return _totalFlexible[axis & 1]; }

    void CalculateLayoutInputHorizontal() override;

    // What the group's last layout depended on: its size and its children's presence, order
    // and sizes. The rebuilder lays the group out again when this changes.
    std::uint64_t Signature() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    const std::vector<Node*>& Children() const { return _children; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentOnAxis(int axis) const;
    // Where a block of the given size starts along an axis, padding and alignment applied.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child at a distance from the top-left corner along an axis, optionally sizing it.
    static void SetChildAlongAxis(Node& child, int axis, float position, float size);
    static void SetChildAlongAxis(Node& child, int axis, float position);

private:
    friend class LayoutRebuilder;

    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Node*> _children;  // gathered at the start of each layout
    float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
    std::uint64_t _laidOut = 0;
};

// The shared rule of rows and columns.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    // Whether the group sets its children's width and height from their layout sizes.
    bool ChildControlWidth() const { return _controlSize[0]; }
    bool ChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlWidth(bool control) { Change(_controlSize[0], control); }
    void SetChildControlHeight(bool control) { Change(_controlSize[1], control); }
    // Whether children share the room left over, as if each were flexible.
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandWidth(bool expand) { Change(_forceExpand[0], expand); }
    void SetChildForceExpandHeight(bool expand) { Change(_forceExpand[1], expand); }

protected:
    void CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const Node& child, int axis) const;

    float _spacing = 0;
    bool _controlSize[2] = {true, true};
    bool _forceExpand[2] = {false, false};
};

class HorizontalLayoutGroup
    : public ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup
    : public ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine

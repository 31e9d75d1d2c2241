/*
 * Measures the children of a node and places them in a row or a column. The horizontal input pass
 * gathers the children, CalculateAlongAxis turns their sizes into totals for one axis, and
 * SetChildrenAlongAxis shares out the real size by those totals. The vertical passes reuse the
 * gathered children, so the horizontal input pass must run first. Signature condenses what a
 * layout depends on into one number, by which the rebuilder notices changes.
 */
#include "engine/ui/layout_group.h"

#include <bit>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

// ---- LayoutGroup ----

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other),
      LayoutSource(other),
      LayoutController(other),
      _padding(other._padding),
      _childAlignment(other._childAlignment) {}

void LayoutGroup::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Layouts().Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Layouts().Unregister(*this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Children left out here get neither a place nor spacing. The list holds plain pointers that
    // own nothing, so it is gathered anew instead of being kept up to date.
    _children.clear();
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf() && !child->IsDestroyed() && !LayoutUtility::IgnoresLayout(*child))
            _children.push_back(child.get());
}

std::uint64_t LayoutGroup::Signature() const {
    // FNV-1a over the values the layout read.
    std::uint64_t hash = 1469598103934665603ull;
    // The multiply after each value makes the order count, so swapping two children changes the
    // hash too.
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    auto mixVec = [&](Vec2 v) {
        mix(std::bit_cast<std::uint32_t>(v.x));
        mix(std::bit_cast<std::uint32_t>(v.y));
    };
    mixVec(Transform().Size());
    // Inactive children are mixed in as well, so that switching one on or off is noticed.
    for (const auto& child : GetNode().Children()) {
        mix(reinterpret_cast<std::uintptr_t>(child.get()));
        mix(child->ActiveSelf() ? 1 : 2);
        mixVec(child->Transform().SizeDelta());
        mixVec(child->Transform().AnchorMin());
        mixVec(child->Transform().AnchorMax());
    }
    return hash;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = static_cast<int>(_childAlignment);
    // Anchors run row by row, three to a row: the column gives x, the row y.
    int step = axis == 0 ? index % 3 : index / 3;
    // Index 5 is column 2 of row 1, which gives 1 for x and 0.5 for y.
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float available = LayoutUtility::Along(Transform().Size(), axis);
    // The surplus may be negative: without padding, centred children that need 120 of 100 start at
    // -20 * 0.5 = -10 and stick out equally on both sides.
    float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position, float size) {
    RectTransform& rect = child.Transform();
    rect.SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = rect.SizeDelta();
    LayoutUtility::SetAlong(sizeDelta, axis, size);
    rect.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position) {
    RectTransform& rect = child.Transform();
    rect.SetAnchors({0, 1}, {0, 1});
    Vec2 anchored = rect.AnchoredPosition();
    // The position given is that of the child's edge, but the anchored position is that of its
    // pivot. With a pivot of 0.5, a width of 100 at 20 gives x = 70, and a height of 40 at 10
    // gives y = -30.
    float size = LayoutUtility::Along(rect.SizeDelta(), axis);
    // Children are placed from the top-left: down is negative in this y-up space.
    LayoutUtility::SetAlong(
        anchored, axis,
        axis == 0 ? position + size * rect.Pivot().x : -position - size * (1 - rect.Pivot().y));
    rect.SetAnchoredPosition(anchored);
}

// ---- HorizontalOrVerticalLayoutGroup ----

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const Node& child, int axis) const {
    ChildSizes sizes{};
    if (_controlSize[axis]) {
        LayoutUtility::Sizes found = LayoutUtility::SizesOf(child, axis);
        sizes = {found.min, found.preferred, found.flexible};
    } else {
        // A child that the group does not size is rigid: its current size serves as both minimum
        // and preferred.
        float fixed = LayoutUtility::Along(child.Transform().SizeDelta(), axis);
        sizes = {fixed, fixed, 0};
    }
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis crosses the direction the children run in, as width does in a column. The
    // group then needs room for the largest child, otherwise for the sum of them.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (Node* child : Children()) {
        ChildSizes sizes = SizesOf(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // Spacing was added after each child, so one is taken off: three children of 50 with a spacing
    // of 10 need 180 - 10 = 170.
    if (!alongOtherAxis && !Children().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = LayoutUtility::Along(Transform().Size(), axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float alignment = AlignmentOnAxis(axis);
    if (alongOtherAxis) {
        float inner = size - padding;
        for (Node* child : Children()) {
            ChildSizes sizes = SizesOf(*child, axis);
            // The minimum wins over the most the child may take.
            float most = sizes.flexible > 0 ? size : sizes.preferred;
            // With 100 inside, a child that prefers 60 gets 60, a flexible one gets 100, and one
            // with a minimum of 120 gets 120 and sticks out.
            float required = inner < sizes.min ? sizes.min : std::min(inner, most);
            float start = StartOffset(axis, required);
            if (_controlSize[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offset =
                    (required - LayoutUtility::Along(child->Transform().SizeDelta(), axis)) *
                    alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }
    float position = axis == 0 ? GetPadding().left : GetPadding().top;
    float perFlexible = 0;
    float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // Without flexible children the whole block moves as the alignment asks; otherwise they
        // take the surplus by their shares. StartOffset adds the padding itself, so it is taken
        // off here.
        if (FlexibleSize(axis) == 0)
            position = StartOffset(axis, PreferredSize(axis) - padding);
        else
            perFlexible = surplus / FlexibleSize(axis);
    }
    float minToPreferred = 0;
    // Between the two totals, children grow together: with a minimum of 100, a preferred size of
    // 200 and a real size of 150, each gets half of its own range. Equal totals would divide by
    // zero.
    if (MinSize(axis) != PreferredSize(axis))
        minToPreferred = Clamp01((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)));
    for (Node* child : Children()) {
        ChildSizes sizes = SizesOf(*child, axis);
        float childSize = Lerp(sizes.min, sizes.preferred, minToPreferred);
        childSize += sizes.flexible * perFlexible;
        if (_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offset =
                (childSize - LayoutUtility::Along(child->Transform().SizeDelta(), axis)) *
                alignment;
            SetChildAlongAxis(*child, axis, position + offset);
        }
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, true);
}

}  // namespace engine

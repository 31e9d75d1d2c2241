/*
 * Stores the sizes and fit modes that layouts read, and marks the node's layout for a rebuild when
 * one changes. The setters resize nothing themselves; ContentSizeFitter resizes its node in Apply,
 * once per axis during a rebuild.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void ContentSizeFitter::SetHorizontalFit(Fit fit) {
    if (_fit[0] == fit) return;
    _fit[0] = fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(Fit fit) {
    if (_fit[1] == fit) return;
    _fit[1] = fit;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void ContentSizeFitter::Apply(int axis) {
    if (_fit[axis] == Fit::Unconstrained) return;
    const Node& node = GetNode();
    // The node's own sources supply these sizes, so their input for this axis must be calculated
    // before this runs.
    float size = _fit[axis] == Fit::MinSize ? LayoutUtility::MinSize(node, axis)
                                            : LayoutUtility::PreferredSize(node, axis);
    if (axis == 0)
        Transform().SetWidth(size);
    else
        Transform().SetHeight(size);
}

}  // namespace engine

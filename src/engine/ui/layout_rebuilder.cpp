/*
 * Collects the nodes whose layout has changed and lays them out when the UI system signals it.
 * Mark climbs from a node through the enabled groups directly above it and stores the topmost node
 * once. Rebuild adds groups whose signature differs from their last layout, then runs RebuildRoot
 * on the roots that still exist and are active.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {
bool HasEnabledGroup(const Node& node) {
    return LayoutUtility::Roles(node).hasGroup;
}

void CalculateInputs(Node& node, int axis) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    // Sizes flow up: children report before the groups that gather them.
    if (HasEnabledGroup(node))
        for (const auto& child : node.Children()) CalculateInputs(*child, axis);
    for (LayoutSource* source : LayoutUtility::Roles(node).sources) {
        if (axis == 0)
            source->CalculateLayoutInputHorizontal();
        else
            source->CalculateLayoutInputVertical();
    }
}

void SetLayout(Node& node, int axis) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const std::vector<LayoutController*>& controllers = LayoutUtility::Roles(node).controllers;
    // A node without controllers ends the walk: layouts below it are roots of their own.
    if (controllers.empty()) return;
    // Controllers that size their own node go first, so that a group on the same node places its
    // children within the new size.
    for (bool ownSize : {true, false}) {
        for (LayoutController* controller : controllers) {
            if (controller->ControlsOwnSize() != ownSize) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    for (const auto& child : node.Children()) SetLayout(*child, axis);
}
}  // namespace

LayoutRebuilder::LayoutRebuilder(UISystem& ui)
    : _subscription(ui.WillRebuildLayout.Subscribe([this] { Rebuild(); })) {}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (UISystem* ui = UISystem::Current()) ui->Layouts().Mark(rect.GetNode());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildRoot(rect.GetNode());
}

void LayoutRebuilder::Mark(Node& node) {
    Node* root = &node;
    while (root->Parent() && HasEnabledGroup(*root->Parent())) root = root->Parent();
    for (const Ref<Node>& marked : _marked)
        if (marked.Get() == root) return;
    _marked.emplace_back(root);
}

void LayoutRebuilder::Register(LayoutGroup& group) {
    _groups.emplace_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
    std::erase_if(_groups,
                  [&](const Ref<LayoutGroup>& each) { return !each || each.Get() == &group; });
}

void LayoutRebuilder::Rebuild() {
    std::uint64_t epoch = RectTransform::Epoch();
    if (epoch == _epoch && _marked.empty()) return;
    if (epoch != _epoch) {
        for (const Ref<LayoutGroup>& group : _groups)
            if (group && group->IsActiveAndEnabled() && group->Signature() != group->_laidOut)
                Mark(group->GetNode());
    }
    // The list is taken out before the loop, so marks made during layout go into a fresh list and
    // wait for the next rebuild.
    std::vector<Ref<Node>> roots = std::move(_marked);
    _marked.clear();
    for (const Ref<Node>& root : roots) {
        if (!root || !root->ActiveInHierarchy()) continue;
        RebuildRoot(*root);
        ++_rebuilt;
    }
    // Layout itself resizes children and so changes signatures. They are stored after the last
    // root, and the epoch after them, or the next rebuild would take this one's work for new
    // changes.
    for (const Ref<LayoutGroup>& group : _groups)
        if (group) group->_laidOut = group->Signature();
    _epoch = RectTransform::Epoch();
}

void LayoutRebuilder::RebuildRoot(Node& root) {
    LayoutUtility::RolesCache roles;
    // Widths are set before heights are calculated, because a height can depend on the width, as
    // with wrapped text.
    CalculateInputs(root, 0);
    SetLayout(root, 0);
    CalculateInputs(root, 1);
    SetLayout(root, 1);
}

}  // namespace engine

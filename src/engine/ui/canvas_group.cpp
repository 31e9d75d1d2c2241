/*
 * Works out how the groups and masks from a node upward combine into one alpha, one pair of tap
 * flags and one clip. Nothing is cached: each query walks the parents again, so changes that show
 * only have to get a new frame built.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/graphic.h"

namespace engine {

namespace {
// Visits the enabled groups from the node upward, stopping after one that ignores its parents;
// the visitor answers false to stop early.
template <typename Visitor>
void ForGroups(const Node& node, Visitor visit) {
    for (const Node* each = &node; each; each = each->Parent()) {
        for (CanvasGroup* group : each->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // The visitor has already run, so a group that ignores its parents still counts
            // itself.
            if (group->IgnoreParentGroups()) return;
        }
    }
}

void MarkGraphicsBelow(Node& node) {
    // Clips are looked up while drawing, so switching a mask has to mark the graphics to get them
    // drawn again.
    for (Graphic* graphic : node.GetComponentsInChildren<Graphic>(true))
        graphic->SetVerticesDirty();
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    if (_alpha == alpha) return;
    _alpha = alpha;
    RectTransform::Touch();
}

void CanvasGroup::OnEnable() {
    RectTransform::Touch();
}
void CanvasGroup::OnDisable() {
    RectTransform::Touch();
}

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1;
    ForGroups(node, [&](const CanvasGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= group._alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Node& node) {
    bool interactable = true;
    ForGroups(node, [&](const CanvasGroup& group) {
        // The first group that says no settles it; without groups the answer is yes.
        interactable = group._interactable;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    ForGroups(node, [&](const CanvasGroup& group) {
        blocks = group._blocksRaycasts;
        return blocks;
    });
    return blocks;
}

std::optional<Rect> RectMask2D::ClipFor(const Node& node) {
    std::optional<Rect> clip;
    for (const Node* each = &node; each; each = each->Parent()) {
        RectMask2D* mask = each->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        Rect area = each->Transform().WorldRect();
        // Masks spanning x 0 to 100 and 50 to 200 leave 50 to 100.
        clip = clip ? clip->Intersect(area) : area;
    }
    return clip;
}

void RectMask2D::OnEnable() {
    MarkGraphicsBelow(GetNode());
}
void RectMask2D::OnDisable() {
    MarkGraphicsBelow(GetNode());
}

}  // namespace engine

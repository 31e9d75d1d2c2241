#pragma once

// Fades, locks or lets taps through a whole subtree at once: its alpha multiplies every graphic
// below it, and a group that is not interactable or does not block taps makes everything below
// it so too, up to a group that ignores its parents.

#include "engine/scene/node.h"

namespace engine {

class CanvasGroup : public ComponentBase<CanvasGroup> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The effect of all groups from the node upward.
    static float EffectiveAlpha(const Node& node);
    static bool IsInteractable(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips everything below its node to the node's rectangle, on screen and for taps.
class RectMask2D : public ComponentBase<RectMask2D> {
public:
    // The screen rectangle that the node and every mask above it leave visible, or none when
    // nothing clips it.
    static std::optional<Rect> ClipFor(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

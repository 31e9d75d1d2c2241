#pragma once

// LayoutRebuilder runs automatic layout just before drawing, for the layouts that need it: those
// marked (a text changed, a button was shown, an element's sizes changed) and the layout groups
// whose own size or children changed since they were last laid out. A frame in which nothing
// was placed anew costs no layout at all.

#include <cstdint>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/node.h"

namespace engine {

class LayoutGroup;
class UISystem;

class LayoutRebuilder {
public:
    explicit LayoutRebuilder(UISystem& ui);

    // Asks for the layout that the rectangle takes part in to be rebuilt before the next
    // drawing: the topmost layout group above it, or its own controllers.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout of a subtree at once, as before drawing.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    void Mark(Node& node);
    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);
    // Rebuilds what is marked or changed; the UI system calls it before drawing.
    void Rebuild();
    // How many layout roots were rebuilt so far; tests read whether a frame laid anything out.
    std::uint64_t RebuiltRoots() const { return _rebuilt; }

private:
    static void RebuildRoot(Node& root);

    std::vector<Ref<Node>> _marked;
    std::vector<Ref<LayoutGroup>> _groups;
    std::uint64_t _epoch = 0;
    std::uint64_t _rebuilt = 0;
    Subscription _subscription;
};

}  // namespace engine

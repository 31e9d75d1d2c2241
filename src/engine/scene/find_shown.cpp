/*
 * Walks each loaded scene recursively from its root and stops at the first match.
 */
#include "engine/scene/find_shown.h"

namespace engine {
namespace {

Node* FindShownUnder(Node& node, std::string_view name) {
    // An inactive node ends its branch, since nothing below it can be active in the hierarchy.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return nullptr;
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Node* found = FindShownUnder(*node.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

Node* FindShown(const SceneManager& scenes, std::string_view name) {
    for (Scene* scene : scenes.LoadedScenes())
        if (Node* found = FindShownUnder(scene->Root(), name)) return found;
    return nullptr;
}

}  // namespace engine

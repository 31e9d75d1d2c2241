/*
 * Gives each thread its own slot for the copy in progress, and points the Refs gathered during
 * that copy at the copies of their targets.
 */
#include "engine/scene/object.h"

#include <unordered_map>

namespace engine::detail {

CloneContext*& CloneContext::Active() {
    thread_local CloneContext* active = nullptr;
    return active;
}

void CloneContext::Finish() {
    std::unordered_map<Object*, Object*> copyOf(copies.begin(), copies.end());
    for (auto& fixup : fixups) {
        // A Ref that was empty, or whose target has since gone, has nothing to redirect.
        if (!fixup.original || !fixup.original->target) continue;
        auto found = copyOf.find(fixup.original->target);
        if (found != copyOf.end()) fixup.ref->life = found->second->Life();
    }
}

}  // namespace engine::detail

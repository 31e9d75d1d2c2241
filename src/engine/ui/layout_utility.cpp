#include "engine/ui/layout_utility.h"

#include <limits>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine::LayoutUtility {

namespace {
RolesCache* active = nullptr;

void Find(const Node& node, LayoutRoles& roles) {
    roles = {};
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        Component* each = component.get();
        if (auto* source = dynamic_cast<LayoutSource*>(each)) roles.sources.push_back(source);
        if (auto* controller = dynamic_cast<LayoutController*>(each))
            roles.controllers.push_back(controller);
        if (dynamic_cast<LayoutGroup*>(each)) roles.hasGroup = true;
        if (auto* element = dynamic_cast<LayoutElement*>(each))
            roles.ignoresLayout = roles.ignoresLayout || element->IgnoreLayout();
    }
}
}  // namespace

RolesCache::RolesCache() : _outer(active) {
    active = this;
}

RolesCache::~RolesCache() {
    active = _outer;
}

const LayoutRoles& Roles(const Node& node) {
    if (active) {
        auto [found, added] = active->_roles.try_emplace(&node);
        if (added) Find(node, found->second);
        return found->second;
    }
    static thread_local LayoutRoles scratch;
    Find(node, scratch);
    return scratch;
}

Sizes SizesOf(const Node& node, int axis) {
    // Among the sources, the highest priority that sets a value wins; equal ones take the
    // largest.
    struct Pick {
        float value;
        int priority = std::numeric_limits<int>::min();
        void Offer(float each, int order) {
            if (each < 0) return;
            if (order > priority) {
                priority = order;
                value = each;
            } else if (order == priority) {
                value = std::max(value, each);
            }
        }
    };
    Pick min{0}, preferred{0}, flexible{0};
    for (LayoutSource* source : Roles(node).sources) {
        int order = source->LayoutPriority();
        min.Offer(source->MinSize(axis), order);
        preferred.Offer(source->PreferredSize(axis), order);
        flexible.Offer(source->FlexibleSize(axis), order);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float MinSize(const Node& node, int axis) {
    return SizesOf(node, axis).min;
}

float PreferredSize(const Node& node, int axis) {
    return SizesOf(node, axis).preferred;
}

float FlexibleSize(const Node& node, int axis) {
    return SizesOf(node, axis).flexible;
}

bool IgnoresLayout(const Node& node) {
    return Roles(node).ignoresLayout;
}

}  // namespace engine::LayoutUtility

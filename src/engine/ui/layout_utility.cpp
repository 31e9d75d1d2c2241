#include "engine/ui/layout_utility.h"

#include "engine/ui/layout_element.h"

namespace engine::LayoutUtility {

namespace {
template <typename Getter>
float Property(const Node& node, Getter get, float fallback) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (LayoutSource* source : Enabled<LayoutSource>(node)) {
        float each = get(*source);
        if (each < 0) continue;
        int order = source->LayoutPriority();
        if (order > priority) {
            priority = order;
            value = each;
        } else if (order == priority) {
            value = std::max(value, each);
        }
    }
    return value;
}
}  // namespace

float MinSize(const Node& node, int axis) {
    return Property(node, [axis](LayoutSource& s) { return s.MinSize(axis); }, 0);
}

float PreferredSize(const Node& node, int axis) {
    float preferred = Property(node, [axis](LayoutSource& s) { return s.PreferredSize(axis); }, 0);
    return std::max(MinSize(node, axis), preferred);
}

float FlexibleSize(const Node& node, int axis) {
    return Property(node, [axis](LayoutSource& s) { return s.FlexibleSize(axis); }, 0);
}

bool IgnoresLayout(const Node& node) {
    for (LayoutElement* element : Enabled<LayoutElement>(node))
        if (element->IgnoreLayout()) return true;
    return false;
}

}  // namespace engine::LayoutUtility

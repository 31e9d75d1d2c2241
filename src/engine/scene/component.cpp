/*
 * Flags on a component change at once, while the SceneManager is told of the change only when the
 * component sits on a node in a scene.
 */
#include "engine/scene/component.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void detail::ReportUncopyable(const char* typeName) {
    Log::Warning("[Scene] A copy leaves out a component of type {}, which cannot be copied",
                 typeName);
}

// A copy belongs to no node yet, has run no step, and owns no tasks or subscriptions.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

RectTransform& Component::Transform() const {
    return _node->Transform();
}

bool Component::IsActiveAndEnabled() const {
    // A fresh copy has no node yet, so the null test must come before the hierarchy is asked.
    return _node && _enabled && !IsDestroyed() && _node->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_node || !_node->GetScene()) return;
    if (enabled)
        _node->GetScene()->Manager().EnableComponent(*this);
    else
        _node->GetScene()->Manager().DisableComponent(*this);
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    if (_node && _node->GetScene()) {
        _node->GetScene()->Manager().QueueDestroy(*this);
    }
    // The mark is set even without a scene, and a second call then returns early instead of
    // queueing again.
    MarkDestroyed();
}

}  // namespace engine

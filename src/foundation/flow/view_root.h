#pragma once

// ViewRoot indexes the view components of a loaded screen by their exact type, so that the
// screen's controller can ask for "the lobby view" without searching the scene itself.

#include <map>
#include <typeindex>

#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace hm {

// The base of every view component of a screen.
class SceneObject : public engine::Component {};

class ViewRoot : public engine::ComponentBase<ViewRoot> {
public:
    template <typename T>
    T* GetObject() const {
        auto found = _objects.find(typeid(T));
        if (found == _objects.end() || !found->second) {
            engine::Log::Error("There is no {} on scene", typeid(T).name());
            return nullptr;
        }
        return static_cast<T*>(found->second.Get());
    }

    // Collects again; for views added after the root was created.
    void Collect();

protected:
    void Awake() override { Collect(); }

private:
    std::map<std::type_index, engine::Ref<SceneObject>> _objects;
};

}  // namespace hm

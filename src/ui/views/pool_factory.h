#pragma once

// PoolFactory is a plain registry of element templates by their exact class, for code that wants
// fresh copies without the pool's advance stock. The game's own screens use the pool.

#include <map>
#include <typeindex>

#include "engine/scene/node.h"
#include "ui/views/element.h"

namespace hm {

class PoolFactory {
public:
    // Keeps the element's node as the template of its exact class; a second template for the
    // same class is refused with a warning and the first one stays.
    void Register(IElement& element);
    template <typename T>
    void Unregister() {
        _sources.erase(typeid(T));
    }

    // A new copy of T's template under the pool's hidden root, or none.
    template <typename T>
    T* Create() {
        return dynamic_cast<T*>(Create(typeid(T)));
    }
    IElement* Create(std::type_index type);

    // A copy of `object` under `parent`, answered as its T component; none when it has none.
    template <typename T>
    T* Instantiate(const engine::Node& object, engine::Node& parent) {
        if (!object.GetComponent<T>()) return nullptr;
        return object.CloneUnder(parent).template GetComponent<T>();
    }

private:
    std::map<std::type_index, engine::Ref<engine::Node>> _sources;
};

}  // namespace hm

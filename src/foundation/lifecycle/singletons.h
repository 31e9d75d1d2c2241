#pragma once

// The two singleton bases of scene components. ComponentSingleton<T> finds or creates its one
// instance, and a second instance destroys its own object; SingletonComponent<T> adopts the one
// instance it finds in the loaded scenes (several are all destroyed), else makes one that
// persists across scene loads. The instance belongs to the running application.

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

namespace detail {
template <typename T>
struct SingletonSlot {
    engine::Ref<T> instance;
};
template <typename T>
engine::Ref<T>& InstanceOf() {
    return engine::Runtime::Get().State<SingletonSlot<T>>().instance;
}
std::string ShortTypeName(const char* mangledName);
inline std::string ShortTypeName(const std::type_info& type) {
    return ShortTypeName(type.name());
}
inline std::string ShortTypeName(std::type_index type) {
    return ShortTypeName(type.name());
}
}  // namespace detail

class BaseBootStart;

template <typename T>
class ComponentSingleton : public engine::ComponentBase<T> {
public:
    bool isDontDestroyOnLoad = false;

    static T* Instance() {
        engine::Ref<T>& slot = detail::InstanceOf<T>();
        if (slot) return slot.Get();
        engine::Runtime& runtime = engine::Runtime::Get();
        if (T* found = runtime.Scenes().FindObjectOfType<T>()) return found;
        engine::Scene* scene = runtime.Scenes().ActiveScene();
        engine::Scene& target = scene ? *scene : runtime.Scenes().PersistentScene();
        engine::Node& node =
            target.CreateRoot("Singleton (" + detail::ShortTypeName(typeid(T)) + ")");
        return &node.AddComponent<T>();
    }

protected:
    void Awake() override {
        engine::Ref<T>& slot = detail::InstanceOf<T>();
        if (slot && slot.Get() != this) {
            this->GetNode().Destroy();
            return;
        }
        slot = static_cast<T*>(this);
        if (isDontDestroyOnLoad) engine::Runtime::Get().Scenes().DontDestroyOnLoad(this->GetNode());
    }
};

template <typename T>
class SingletonComponent : public engine::ComponentBase<T> {
public:
    static T* Instance() {
        engine::Ref<T>& slot = detail::InstanceOf<T>();
        if (slot) return slot.Get();
        engine::Runtime& runtime = engine::Runtime::Get();
        std::string name = detail::ShortTypeName(typeid(T));
        auto found = runtime.Scenes().FindObjectsOfType<T>();
        if (found.size() == 1) {
            slot = found.front();
            found.front()->GetNode().SetName(name);
            return slot.Get();
        }
        if (found.size() > 1) {
            engine::Log::Error(
                "You have more than one {} in the scene. You only need 1, it's a singleton!", name);
            for (T* each : found) each->GetNode().Destroy();
        }
        engine::Node& node = runtime.Scenes().PersistentScene().CreateRoot(name);
        slot = &node.AddComponent<T>();
        return slot.Get();
    }
};

}  // namespace hm

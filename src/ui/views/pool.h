#pragma once

// The element pool keeps ready-made copies of small UI elements (the input blocker shown during
// popup animations among them), so that screens take one and give it back instead of making and
// destroying objects during play. Its contents come from the settings asset "UI/Pool".

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/node.h"
#include "ui/views/element.h"

namespace hm {

class IReceiveble {
public:
    virtual ~IReceiveble() = default;
    virtual void OnReceive() = 0;
};

class IReleasable {
public:
    virtual ~IReleasable() = default;
    virtual void OnRelease() = 0;
};

struct Poolable {
    engine::Ref<engine::Node> Element;  // a template carrying an IElement component
    int PrePoolCount = 0;
};

class Pool {
public:
    std::vector<Poolable> _objects;

    static Pool& Instance();
    static engine::Node& Root();
    static const std::vector<Poolable>& Elements() { return Instance()._objects; }

    static void Init() { PrePool(); }
    static void PrePool();

    template <typename T>
    static T* Get(engine::Node& parent) {
        IElement* element = Take(typeid(T));
        if (!element) return nullptr;
        Hand(*element, parent);
        return dynamic_cast<T*>(element);
    }

    template <typename T>
    static void Release(T* element) {
        Give(element);
    }

    template <typename T>
    static T* Create() {
        return dynamic_cast<T*>(Create(typeid(T)));
    }
    static IElement* Create(std::type_index type);

    // A copy of the object under the parent, answered as its T component.
    template <typename T>
    static T* Instantiate(const engine::Node& object, engine::Node& parent) {
        if (!object.GetComponent<T>()) {
            LogNotAssociated(typeid(T), object);
            return nullptr;
        }
        return object.CloneUnder(parent).template GetComponent<T>();
    }

private:
    struct Shared {
        std::map<std::type_index, engine::Ref<engine::Node>> StoredObjects;
        // A free element with the node that carries it, so a destroyed one is noticed.
        struct Free {
            engine::Ref<engine::Node> node;
            IElement* element;
        };
        std::map<std::type_index, std::vector<Free>> Objects;
        engine::Ref<engine::Node> root;
        std::shared_ptr<Pool> instance;
    };
    static Shared& State();
    static IElement* Take(std::type_index type);
    static void Hand(IElement& element, engine::Node& parent);
    static void Give(IElement* element);
    static void LogNotAssociated(std::type_index type, const engine::Node& object);
};

}  // namespace hm

#pragma once

// A Component is one behaviour or look attached to a node. The scene calls its steps: Awake when
// it first exists on an active node, OnEnable/OnDisable as it becomes active or inactive, Start
// before its first Update, Update and LateUpdate once a frame, OnDestroy before it goes. It owns
// the tasks it starts (Tasks()) and the subscriptions it keeps (Listen()); both end with it.
//
// Derive through ComponentBase<Derived, Base> so that copies of a subtree can copy it.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class RectTransform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node& GetNode() const { return *_node; }
    RectTransform& Transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Destroys this component at the end of the frame.
    void Destroy();

    TaskScope& Tasks() { return _tasks; }
    template <typename T>
    TaskHandle Start(Task<T> task) {
        return _tasks.Start(std::move(task));
    }
    void Listen(Subscription subscription) { _subscriptions.Add(std::move(subscription)); }

    virtual std::unique_ptr<Component> Clone() const = 0;

    // Application notifications, delivered to every active component.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneManager;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    TaskScope _tasks;
    Subscriptions _subscriptions;
};

namespace detail {
void ReportUncopyable(const char* typeName);
}

template <typename Derived, typename Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;
    // A component that owns what cannot be copied (a gate, a container) is left out of copies.
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            detail::ReportUncopyable(typeid(Derived).name());
            return nullptr;
        }
    }
};

}  // namespace engine

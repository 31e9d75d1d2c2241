#pragma once

// A Node is one object of a scene: a name, a place in the hierarchy (its parent owns it), an
// active flag, a rectangle (every node is placed like a screen element) and its components.
// Destroy takes effect at the end of the frame; until then the node reads as destroyed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // ---- hierarchy ----
    Node* Parent() const { return _parent; }
    Scene* GetScene() const { return _scene; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t index) const { return _children[index].get(); }
    // A new child node, last among its siblings.
    Node& AddChild(std::string name);
    // Moves this node under another parent (kept at its local placement).
    void SetParent(Node& parent, int siblingIndex = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // The first child of that name, or a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;
    // Every node of the subtree, this one first, depth first.
    void Visit(const std::function<void(Node&)>& visitor, bool includeInactive = true);

    // ---- activity ----
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // ---- components ----
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !found->IsDestroyed())
                return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->IsDestroyed())
                found.push_back(typed);
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // ---- placement ----
    RectTransform& Transform() { return _rect; }
    const RectTransform& Transform() const { return _rect; }

    // ---- lifetime ----
    // Destroys the node and its subtree at the end of the frame.
    void Destroy();
    // Copies the subtree under a parent; the copy is created inactive-aware like any new node.
    Node& CloneUnder(Node& parent) const;

    // Called by the scene machinery.
    void Attach(std::unique_ptr<Component> component);
    void DetachFromScene();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    void SetSceneRecursive(Scene* scene);
    void PropagateActivation(bool becameActive);
    std::unique_ptr<Node> TakeChild(Node& child);
    std::unique_ptr<Node> CloneTree(detail::CloneContext& context) const;

    std::string _name;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rect{*this};
};

template <typename T>
T* Component::GetComponent() const {
    return _node ? _node->GetComponent<T>() : nullptr;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children)
        if (includeInactive || child->_activeSelf)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<Node*>(this)->Visit(
        [&](Node& node) {
            for (T* component : node.GetComponents<T>()) found.push_back(component);
        },
        includeInactive);
    return found;
}

}  // namespace engine

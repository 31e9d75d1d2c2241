/*
 * Keeps the node tree and turns changes to it into calls on the scene's manager. A parent owns its
 * children through _children, while _parent and _scene are plain back pointers that moves and
 * copies must keep in step. Activity is worked out from the ancestor chain on request, so
 * SetParent and SetActive compare it before and after and pass on only a difference. Cloning
 * builds a detached copy first, then places it and announces its components.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Children and components go first, while this node is still whole.
    _children.clear();
    _components.clear();
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node& added = *child;
    child->_parent = this;
    child->_scene = _scene;
    _children.push_back(std::move(child));
    RectTransform::Touch();
    return added;
}

// The taken node keeps its old _scene, which SetParent then compares with the new parent's. A node
// that is no child of this one gives null.
std::unique_ptr<Node> Node::TakeChild(Node& child) {
    auto found = std::find_if(_children.begin(), _children.end(),
                              [&](const auto& owned) { return owned.get() == &child; });
    if (found == _children.end()) return nullptr;
    std::unique_ptr<Node> taken = std::move(*found);
    _children.erase(found);
    taken->_parent = nullptr;
    RectTransform::Touch();
    return taken;
}

void Node::SetParent(Node& parent, int siblingIndex) {
    if (&parent == _parent) {
        SetSiblingIndex(siblingIndex);
        return;
    }
    // A node placed below itself would form a cycle of owners cut off from the root.
    if (&parent == this || parent.IsChildOf(*this)) {
        Log::Error("[Scene] '{}' cannot be moved under its own subtree", _name);
        return;
    }
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<Node> self = _parent->TakeChild(*this);
    _parent = &parent;
    int count = static_cast<int>(parent._children.size());
    // With 3 children already there, -1 and 5 both become 3, the end; 1 goes between the first and
    // second.
    int index = siblingIndex < 0 || siblingIndex > count ? count : siblingIndex;
    parent._children.insert(parent._children.begin() + index, std::move(self));
    // The scene is set before activation is passed on, because PropagateActivation reaches the
    // manager through _scene.
    if (_scene != parent._scene) SetSceneRecursive(parent._scene);
    bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) PropagateActivation(isActive);
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    int current = SiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    // The target is the final position, counted after removal: in A B C D, moving A to 2 gives B C
    // A D. Here -1 or 7 would become 3, the last place.
    int target = index < 0 || index > last ? last : index;
    if (target == current) return;
    // Ownership is moved out first; erasing a pointer that still held the node would destroy this
    // object.
    std::unique_ptr<Node> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    RectTransform::Touch();
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        // Only the first live match at each level is followed: if two children are named "a" and
        // just the second has a "b", "a/b" gives null. Inactive nodes match too.
        for (const auto& child : node->_children)
            if (child->_name == name && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

void Node::Visit(const std::function<void(Node&)>& visitor, bool includeInactive) {
    if (!includeInactive && !ActiveInHierarchy()) return;
    visitor(*this);
    // An index, not an iterator, lets a visitor append children during the walk; they are visited
    // as well.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node& child = *_children[i];
        if (includeInactive || child._activeSelf) child.Visit(visitor, includeInactive);
    }
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_activeSelf) return false;
    // Testing this node alone is enough, because Destroy marks the whole subtree.
    return !IsDestroyed();
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    RectTransform::Touch();
    bool isActive = ActiveInHierarchy();
    // Under an inactive parent both values are false, so only the flag is recorded.
    if (wasActive != isActive) PropagateActivation(isActive);
}

void Node::PropagateActivation(bool becameActive) {
    if (!_scene) return;
    if (becameActive)
        _scene->Manager().Activate(*this);
    else
        _scene->Manager().Deactivate(*this);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    if (_scene) _scene->Manager().ComponentAdded(added);
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    if (_scene) _scene->Manager().QueueDestroy(*this);
    // The whole subtree reads as gone at once.
    Visit([](Node& node) {
        node.MarkDestroyed();
        for (auto& component : node._components) component->MarkDestroyed();
    });
}

void Node::SetSceneRecursive(Scene* scene) {
    // Visit includes inactive nodes by default, so hidden branches change scene too.
    Visit([scene](Node& node) { node._scene = scene; });
}

std::unique_ptr<Node> Node::CloneTree(detail::CloneContext& context) const {
    auto copy = std::make_unique<Node>(_name);
    // Each original is paired with its copy, nodes and components alike, as the recursion shares
    // one context.
    context.copies.emplace_back(const_cast<Node*>(this), copy.get());
    copy->_activeSelf = _activeSelf;
    copy->_rect.CopyPlacement(_rect);
    for (const auto& component : _components) {
        if (component->IsDestroyed()) continue;
        std::unique_ptr<Component> cloned = component->Clone();
        if (!cloned) continue;
        context.copies.emplace_back(component.get(), cloned.get());
        cloned->_node = copy.get();
        copy->_components.push_back(std::move(cloned));
    }
    for (const auto& child : _children) {
        if (child->IsDestroyed()) continue;
        std::unique_ptr<Node> childCopy = child->CloneTree(context);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

Node& Node::CloneUnder(Node& parent) const {
    detail::CloneContext context;
    std::unique_ptr<Node> copy;
    {
        detail::CloneContext*& active = detail::CloneContext::Active();
        // The previous context is put back afterwards, so a clone made while another is running
        // doesn't lose the outer one.
        detail::CloneContext* outer = std::exchange(active, &context);
        copy = CloneTree(context);
        active = outer;
    }
    // By now the whole subtree is copied and the list of pairs complete, and no component has been
    // announced yet.
    context.Finish();
    Node& placed = *copy;
    copy->_parent = &parent;
    // The copy joins the tree only once finished, so cloning a node under itself never walks into
    // its own copy.
    parent._children.push_back(std::move(copy));
    placed.SetSceneRecursive(parent._scene);
    RectTransform::Touch();
    if (parent._scene) {
        SceneManager::BuildBatch batch(parent._scene->Manager());
        // Components are announced last, when the copied nodes already have their parents and
        // scene.
        placed.Visit([&](Node& node) {
            for (auto& component : node._components)
                parent._scene->Manager().ComponentAdded(*component);
        });
    }
    return placed;
}

}  // namespace engine

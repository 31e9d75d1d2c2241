/*
 * Drives scenes and their components from building to teardown. A new component goes through
 * ComponentAdded, which wakes it at once or, inside a BuildBatch, holds it until the outermost
 * batch ends; RunStarts must then start it before updates reach it. Flags on each component record
 * the steps already run, so that enable and disable calls stay paired. Destruction and scene loads
 * are queued during the frame and carried out by EndOfFrame, destruction first.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/log/log.h"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name)
    : _manager(&manager), _name(std::move(name)), _root(std::make_unique<Node>(_name)) {
    _root->_scene = this;
    RectTransform& rect = _root->Transform();
    // Without a parent the anchors add nothing, so the size delta is the whole size; with the
    // pivot at zero, a 1080 by 1920 screen gives a rectangle from (0, 0) to (1080, 1920).
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(manager.ScreenSize());
}

Scene::~Scene() = default;

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

Completion<> SceneManager::LoadScene(std::string name) {
    PendingLoad load{std::move(name), {}};
    // Taken before load is moved into the queue, as load must not be read after that.
    Completion<> done = load.done;
    _pendingLoads.push_back(std::move(load));
    return done;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes{_persistent.get()};
    if (_active) scenes.push_back(_active.get());
    return scenes;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    // Climbs to the ancestor directly under the scene's root, so the whole root object moves, not
    // just the given part of it.
    Node* top = &node;
    while (top->Parent() && top->Parent() != &top->GetScene()->Root()) top = top->Parent();
    if (top->GetScene() == _persistent.get()) return;
    top->SetParent(_persistent->Root());
}

// ---- lifecycle of components ----

SceneManager::BuildBatch::BuildBatch(SceneManager& manager) : _manager(manager) {
    ++_manager._batchDepth;
}

SceneManager::BuildBatch::~BuildBatch() {
    // An inner batch only lowers the count; the outermost one wakes the components.
    if (--_manager._batchDepth > 0) return;
    // The list is moved out because an Awake below may open a batch of its own, which would add to
    // the list being walked.
    auto deferred = std::move(_manager._deferred);
    _manager._deferred.clear();
    // A component destroyed by the Awake of an earlier one reads as empty here and is skipped.
    for (auto& component : deferred)
        if (component) _manager.AwakeAndEnable(*component);
}

void SceneManager::ComponentAdded(Component& component) {
    if (_batchDepth > 0) {
        _deferred.emplace_back(&component);
        return;
    }
    AwakeAndEnable(component);
}

void SceneManager::AwakeAndEnable(Component& component) {
    // A component on an inactive node is left untouched; Activate brings it back here later.
    if (component.IsDestroyed() || !component._node->ActiveInHierarchy()) return;
    // Awake and OnEnable may destroy the component itself, so this handle is checked after each
    // before the component is used again.
    Ref<Component> alive(&component);
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
        if (!alive) return;
    }
    if (component._enabled && !component._enabledCalled) {
        // Set before the call, so that a component disabling itself inside OnEnable still gets its
        // OnDisable.
        component._enabledCalled = true;
        component.OnEnable();
        if (!alive) return;
    }
    if (!component._started) _pendingStart.push_back(alive);
}

namespace {
// This node and every descendant reached through active nodes only.
void VisitActiveChain(Node& node, const std::function<void(Node&)>& visit) {
    // The starting node is visited whatever its own active flag says; the flag is tested for
    // descendants only.
    visit(node);
    // Walks by index and reads the count each time, because the steps run by a visit may add
    // children.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = *node.Child(i);
        if (child.ActiveSelf()) VisitActiveChain(child, visit);
    }
}
}  // namespace

void SceneManager::Activate(Node& node) {
    // Passing again over components that are already awake or enabled is harmless, since
    // AwakeAndEnable skips the steps their flags record.
    VisitActiveChain(node, [this](Node& each) {
        for (std::size_t i = 0; i < each.Components().size(); ++i)
            ComponentAdded(*each.Components()[i]);
    });
}

void SceneManager::Deactivate(Node& node) {
    VisitActiveChain(node, [](Node& each) {
        for (std::size_t i = 0; i < each.Components().size(); ++i) {
            Component& component = *each.Components()[i];
            if (component._enabledCalled) {
                component._enabledCalled = false;
                component.OnDisable();
            }
        }
    });
}

void SceneManager::EnableComponent(Component& component) {
    ComponentAdded(component);
}

void SceneManager::DisableComponent(Component& component) {
    if (!component._enabledCalled) return;
    component._enabledCalled = false;
    component.OnDisable();
}

void SceneManager::QueueDestroy(Node& node) {
    _destroyNodes.push_back(node.Life());
}
void SceneManager::QueueDestroy(Component& component) {
    _destroyComponents.push_back(component.Life());
}

// ---- frame steps ----

void SceneManager::RunStarts() {
    // A component that went inactive or disabled before its start leaves the queue: activating
    // or enabling it queues it again (AwakeAndEnable). Kept here, every template and hidden
    // popup would be looked at again in every frame.
    auto pending = std::move(_pendingStart);
    // A component woken by a Start below lands in the emptied queue and starts on the next call.
    _pendingStart.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        // Switching a component off and on before its start queues it twice; the _started check
        // keeps the second entry from starting it again.
        if (!component || component->_started || !component->_enabledCalled) continue;
        if (!component->IsActiveAndEnabled()) continue;
        component->_started = true;
        component->Start();
    }
}

void SceneManager::ForEachActive(Node& node, const std::function<void(Component&)>& step) {
    // An inactive or destroyed node cuts off its whole subtree.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        // Checked at each step, so a component marked as destroyed earlier in the same pass is no
        // longer called.
        if (!component.IsDestroyed() && component._enabledCalled) step(component);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ForEachActive(*node.Child(i), step);
}

void SceneManager::Notify(const std::function<void(Component&)>& step) {
    for (Scene* scene : LoadedScenes()) ForEachActive(scene->Root(), step);
}

void SceneManager::RunUpdates() {
    Notify([](Component& component) {
        // A component enabled after this frame's RunStarts gets no update until it has been
        // started.
        if (component._started) component.Update();
    });
}

void SceneManager::RunLateUpdates() {
    Notify([](Component& component) {
        if (component._started) component.LateUpdate();
    });
}

void SceneManager::Teardown(Node& node) {
    node.Visit([](Node& each) {
        for (std::size_t i = 0; i < each.Components().size(); ++i) {
            Component& component = *each.Components()[i];
            if (component._enabledCalled) {
                // The flags are cleared before the calls, so a second pass over the same node
                // repeats neither OnDisable nor OnDestroy. Components that were never woken get no
                // OnDestroy.
                component._enabledCalled = false;
                component.OnDisable();
            }
            if (component._awoken) {
                component._awoken = false;
                component.OnDestroy();
            }
        }
    });
}

void SceneManager::ProcessDestroys() {
    // Steps run here may ask for more destruction; repeat until nothing is left.
    while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& life : components) {
            // The shared Life outlives its object, so a null target shows that the object has
            // already gone, for instance through an earlier entry for the same one.
            auto* component = static_cast<Component*>(life->target);
            if (!component) continue;
            if (component->_enabledCalled) {
                component->_enabledCalled = false;
                component->OnDisable();
            }
            if (component->_awoken) {
                component->_awoken = false;
                component->OnDestroy();
            }
            // OnDisable or OnDestroy may have led to the object being freed, so the target is
            // tested again before the pointer is used.
            if (!life->target) continue;
            auto& owned = component->_node->_components;
            std::erase_if(owned, [&](const auto& each) { return each.get() == component; });
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& life : nodes) {
            auto* node = static_cast<Node*>(life->target);
            if (!node) continue;
            Teardown(*node);
            if (!life->target || !node->Parent()) continue;
            // The detached node is freed at the end of this round, which empties its Life for
            // later duplicate entries.
            std::unique_ptr<Node> gone = node->Parent()->TakeChild(*node);
        }
    }
}

void SceneManager::EndOfFrame() {
    ProcessDestroys();
    LoadPending();
}

void SceneManager::LoadPending() {
    // A load requested by a builder or an event handler below goes into the emptied queue and
    // waits for the next call.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (auto& load : loads) {
        auto builder = _builders.find(load.name);
        // An unknown name fails its own request and leaves the active scene in place.
        if (builder == _builders.end()) {
            Log::Error("[Scene] No scene is named '{}'", load.name);
            load.done.TrySetException(
                std::make_exception_ptr(std::runtime_error("unknown scene " + load.name)));
            continue;
        }
        if (_active) {
            // Copied because the scene is freed before the event that reports its name.
            std::string previous = _active->Name();
            Teardown(_active->Root());
            // Runs while the old scene still exists, so destruction requested during its teardown
            // finds its targets.
            ProcessDestroys();
            _active.reset();
            SceneUnloaded.Raise(previous);
        }
        _active = std::make_unique<Scene>(*this, load.name);
        {
            // The batch ends with this block, so the components wake before the scene counts as
            // loaded and SceneLoaded is raised.
            BuildBatch batch(*this);
            builder->second(*_active);
        }
        _active->_loaded = true;
        SceneLoaded.Raise(*_active);
        load.done.TrySetResult();
    }
}

void SceneManager::SetScreenSize(Vec2 size) {
    _screenSize = size;
    _persistent->Root().Transform().SetSizeDelta(size);
    if (_active) _active->Root().Transform().SetSizeDelta(size);
}

void SceneManager::UnloadAll() {
    _pendingLoads.clear();
    if (_active) {
        Teardown(_active->Root());
        _active.reset();
    }
    if (_persistent) {
        Teardown(_persistent->Root());
        ProcessDestroys();
        // An empty scene replaces the old one, so PersistentScene still has something to return
        // after unloading.
        _persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
        _persistent->_loaded = true;
    }
    _destroyNodes.clear();
    _destroyComponents.clear();
    _pendingStart.clear();
    _deferred.clear();
}

}  // namespace engine

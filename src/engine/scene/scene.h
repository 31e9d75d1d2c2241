#pragma once

// Scenes by name. A scene is built by the function registered under its name; loading one
// replaces the active scene at the end of the frame (its objects get OnDisable and OnDestroy,
// and the tasks they own end), while objects moved to the persistent scene survive every load.
//
// While a scene or a copied subtree is being built, the steps of the new components (Awake,
// OnEnable) wait until the whole batch exists and is configured, so a component's Awake can find
// its neighbours and sees the values its builder set.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/event.h"
#include "engine/scene/node.h"

namespace engine {

class SceneManager;

class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    SceneManager& Manager() const { return *_manager; }
    // The invisible holder of the scene's root objects; it covers the whole screen.
    Node& Root() { return *_root; }
    Node& CreateRoot(std::string name) { return _root->AddChild(std::move(name)); }
    bool IsLoaded() const { return _loaded; }

private:
    friend class SceneManager;
    SceneManager* _manager;
    std::string _name;
    std::unique_ptr<Node> _root;
    bool _loaded = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }

    // Asks for the scene to replace the active one at the end of this frame. The answer
    // completes once it is built and awake; it fails for an unknown name.
    Completion<> LoadScene(std::string name);
    Task<> LoadSceneAsync(std::string name) { co_await LoadScene(std::move(name)); }

    Scene* ActiveScene() const { return _active.get(); }
    Scene& PersistentScene() { return *_persistent; }
    void DontDestroyOnLoad(Node& node);

    Event<Scene&> SceneLoaded;
    Event<const std::string&> SceneUnloaded;

    // Every live component of type T in the loaded scenes.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes())
            for (T* component : scene->Root().GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    std::vector<Scene*> LoadedScenes() const;

    // ---- frame steps, from the runtime ----
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Destroys what was asked to be destroyed, then performs a requested scene load.
    void EndOfFrame();
    void Notify(const std::function<void(Component&)>& step);
    // Components waiting for their first-frame start; an inactive one waits in none.
    std::size_t PendingStarts() const { return _pendingStart.size(); }
    void SetScreenSize(Vec2 size);
    Vec2 ScreenSize() const { return _screenSize; }
    // Unloads everything, persistent objects too; for quitting.
    void UnloadAll();

    // ---- for nodes and components ----
    class BuildBatch {
    public:
        explicit BuildBatch(SceneManager& manager);
        ~BuildBatch();
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;

    private:
        SceneManager& _manager;
    };
    void ComponentAdded(Component& component);
    void Activate(Node& node);
    void Deactivate(Node& node);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

private:
    void AwakeAndEnable(Component& component);
    void Teardown(Node& node);
    void ProcessDestroys();
    void LoadPending();
    void ForEachActive(Node& node, const std::function<void(Component&)>& step);

    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    Vec2 _screenSize{1080, 1920};

    int _batchDepth = 0;
    std::vector<Ref<Component>> _deferred;
    std::vector<Ref<Component>> _pendingStart;
    // Lives rather than Refs: a target asked to be destroyed already reads as gone.
    std::vector<std::shared_ptr<detail::Life>> _destroyNodes, _destroyComponents;

    struct PendingLoad {
        std::string name;
        Completion<> done;
    };
    std::vector<PendingLoad> _pendingLoads;
};

}  // namespace engine

#pragma once

// The hosts of a container on a scene object: SceneContext for one scene, and ProjectContext,
// a singleton that can persist across scene loads (the first scene's host is one, so the
// services it builds live for the whole run). Installers are components whose settings are
// fields of their scene object.

#include <vector>

#include "engine/scene/node.h"
#include "foundation/container/container.h"
#include "foundation/lifecycle/singletons.h"

namespace hm {

class ComponentInstaller : public engine::Component, public IInstaller {};

namespace detail {
// The part both hosts share: run the installers when created, start on the first frame, tick,
// end when destroyed.
class ContainerHost {
public:
    std::vector<engine::Ref<ComponentInstaller>> monoInstallers;
    IContainer& Container() { return *_container; }

protected:
    void Install();
    // A service that throws ends that pass over the rest, and the failure is logged; the
    // game goes on, and the next frame ticks the whole list again.
    void Begin();
    void TickAll();
    void End();

    std::shared_ptr<BaseContainer> _container = std::make_shared<BaseContainer>();
};
}  // namespace detail

class SceneContext : public engine::ComponentBase<SceneContext>, public detail::ContainerHost {
public:
    // The host created last.
    static SceneContext* Active();

    // The host's answer, or else the project host's.
    template <typename T>
    std::shared_ptr<T> GetInstance();

protected:
    void Awake() override;
    void Start() override { Begin(); }
    void Update() override { TickAll(); }
    void OnDestroy() override { End(); }
};

class ProjectContext : public ComponentSingleton<ProjectContext>, public detail::ContainerHost {
protected:
    void Awake() override;
    void Start() override { Begin(); }
    void Update() override { TickAll(); }
    void OnDestroy() override;

private:
    bool _installed = false;
};

template <typename T>
std::shared_ptr<T> SceneContext::GetInstance() {
    if (auto found = _container->GetInstance<T>()) return found;
    return ProjectContext::Instance()->Container().GetInstance<T>();
}

// A scene member that singletons may be placed under; nothing in the game derives from it.
class BaseBootStart : public engine::Component, public IContainerMember {
public:
    bool isDontDestroyOnLoad = true;
    engine::Ref<engine::Node> MyTransform;
};

}  // namespace hm

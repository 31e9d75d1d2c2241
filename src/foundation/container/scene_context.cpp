#include "foundation/container/scene_context.h"

#include <exception>

#include "engine/log/log.h"

namespace hm {

namespace {
struct ActiveSceneContext {
    engine::Ref<SceneContext> context;
};

template <typename Pass>
void Guarded(const char* what, Pass pass) {
    try {
        pass();
    } catch (const std::exception& error) {
        engine::Log::Error("{} failed: {}", what, error.what());
    }
}

}  // namespace

void detail::ContainerHost::Install() {
    // An installer that throws stops the rest, and the failure is logged; the host still
    // starts and ticks what the earlier ones registered.
    Guarded("An installer", [this] {
        for (auto& installer : monoInstallers)
            if (installer) installer->InstallBindings(*_container);
    });
}

void detail::ContainerHost::Begin() {
    Guarded("A service's Initialization", [this] { _container->Initialization(); });
}

void detail::ContainerHost::TickAll() {
    Guarded("A service's Tick", [this] { _container->Tick(); });
}

void detail::ContainerHost::End() {
    Guarded("A service's Dispose", [this] { _container->Dispose(); });
}

SceneContext* SceneContext::Active() {
    auto* state = engine::Runtime::Get().FindState<ActiveSceneContext>();
    return state ? state->context.Get() : nullptr;
}

void SceneContext::Awake() {
    engine::Runtime::Get().State<ActiveSceneContext>().context = this;
    Install();
}

void ProjectContext::Awake() {
    ComponentSingleton<ProjectContext>::Awake();
    if (IsDestroyed()) return;  // a second host removes itself
    _installed = true;
    Install();
}

void ProjectContext::OnDestroy() {
    if (_installed) End();
}

}  // namespace hm

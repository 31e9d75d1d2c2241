#include "foundation/container/scene_context.h"

namespace hm {

namespace {
struct ActiveSceneContext {
    engine::Ref<SceneContext> context;
};
}  // namespace

void detail::ContainerHost::Install() {
    // An installer that throws stops the rest; the failure reaches the engine's log.
    for (auto& installer : monoInstallers)
        if (installer) installer->InstallBindings(*_container);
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

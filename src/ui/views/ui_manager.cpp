/*
 * Switches scenes and keeps the view managers informed. OpenScene marks the transition, raises the
 * start event and launches one of two tasks, depending on whether a load process is available.
 * Both reset the managers before loading; the new scene's ViewScene then registers itself in
 * Awake, which replaces the opened scene while the switch is still waiting. The scene is therefore
 * looked up again after each wait instead of being kept in a local variable.
 */
#include "ui/views/ui_manager.h"

#include <algorithm>

#include "engine/async/when.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

using engine::Task;

// Held by the runtime and reached through Shared, so the static methods work on one common set of
// values.
struct UIManager::State {
    std::vector<IViewManager*> viewManagers;
    std::shared_ptr<ICustomLoadProcess> defaultProcess;
    engine::Event<> sceneSwitchStarted;
    engine::Event<> sceneSwitched;
    bool isTransition = false;
    engine::Ref<ViewScene> openedScene;
};

UIManager::State& UIManager::Shared() {
    return engine::Runtime::Get().State<State>();
}

const std::vector<IViewManager*>& UIManager::ViewManagers() {
    return Shared().viewManagers;
}

void UIManager::RegisterViewManager(IViewManager& manager) {
    // Stores a plain pointer without taking ownership or checking for duplicates; a manager added
    // twice would be called twice.
    Shared().viewManagers.push_back(&manager);
}

void UIManager::UnregisterViewManager(IViewManager& manager) {
    std::erase(Shared().viewManagers, &manager);
}

ViewScene* UIManager::OpenedScene() {
    return Shared().openedScene.Get();
}
bool UIManager::IsTransition() {
    return Shared().isTransition;
}
engine::Event<>& UIManager::SceneSwitchStarted() {
    return Shared().sceneSwitchStarted;
}
engine::Event<>& UIManager::SceneSwitched() {
    return Shared().sceneSwitched;
}

void UIManager::SetDefaultLoadProcess(std::shared_ptr<ICustomLoadProcess> process) {
    Shared().defaultProcess = std::move(process);
}

void ViewScene::Awake() {
    // Registration comes before OnLoaded, so OpenedScene already answers with this scene inside
    // that hook.
    UIManager::RegisterScene(*this);
    OnLoaded();
}

void UIManager::RegisterScene(ViewScene& view) {
    State& state = Shared();
    if (ViewScene* previous = state.openedScene.Get()) previous->OnCloseStart();
    state.openedScene = &view;
    // Iterates over a copy, so a manager that registers or unregisters during the call does not
    // disturb the loop.
    auto managers = state.viewManagers;
    for (IViewManager* manager : managers) manager->OnSceneSwitched(view.Camera());
}

Task<> UIManager::ResetUi() {
    // Copied because the list may change while a reset is awaited. Resets run one after another,
    // in registration order.
    auto managers = Shared().viewManagers;
    for (IViewManager* manager : managers) co_await manager->Reset();
}

void UIManager::OpenScene(std::string name, std::shared_ptr<ICustomLoadProcess> loadProcess) {
    State& state = Shared();
    // A process passed by the caller wins over the default; with neither, the plain switch runs.
    if (!loadProcess) loadProcess = state.defaultProcess;
    // Set before the event is raised, so its listeners already see IsTransition as true.
    state.isTransition = true;
    state.sceneSwitchStarted.Raise();
    auto& tasks = engine::Runtime::Get().Tasks();
    if (loadProcess)
        tasks.Start(CustomSwitch(std::move(name), std::move(loadProcess)), "scene switch");
    else
        tasks.Start(DefaultSwitch(std::move(name)), "scene switch");
}

Task<> UIManager::DefaultSwitch(std::string name) {
    try {
        co_await ResetUi();
        if (ViewScene* scene = OpenedScene()) scene->OnCloseStart();
        co_await LoadSceneAsync(name);
        if (ViewScene* scene = OpenedScene()) scene->OnOpenComplete();
        Shared().sceneSwitched.Raise();
        Shared().isTransition = false;
    } catch (const engine::Canceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Scene switch to {} failed: {}", name, error.what());
    }
}

Task<> UIManager::CustomSwitch(std::string name, std::shared_ptr<ICustomLoadProcess> process) {
    co_await ResetUi();
    engine::Scene* active = engine::Runtime::Get().Scenes().ActiveScene();
    // The name is taken before loading begins, since it is the way back if the switch fails.
    std::string previous = active ? active->Name() : std::string();
    if (ViewScene* scene = OpenedScene()) scene->OnCloseStart();
    co_await process->StartLoad();
    if (ViewScene* scene = OpenedScene()) scene->OnCloseComplete();
    std::vector<Task<bool>> together;
    together.push_back(LoadSceneAsync(name));
    together.push_back(process->LoadProcess());
    std::vector<bool> answers = co_await engine::WhenAll(std::move(together));
    // Both the load and the process must succeed. If the scene loads but the process answers
    // false, the previous scene is loaded again, unless there was no name to return to.
    if (!(answers[0] && answers[1]) && !previous.empty()) co_await LoadSceneAsync(previous);
    co_await engine::EndOfFrame();
    co_await process->LoadComplete(OpenedScene());
    if (ViewScene* scene = OpenedScene()) scene->OnOpenComplete();
    Shared().sceneSwitched.Raise();
    Shared().isTransition = false;
}

Task<bool> UIManager::LoadSceneAsync(std::string name) {
    try {
        co_await engine::Runtime::Get().Scenes().LoadSceneAsync(name);
        co_return true;
    } catch (const engine::Canceled&) {
        // Cancellation is passed on to the awaiting task instead of being logged as a failed load;
        // other standard exceptions become the answer false.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("Unable to load scene {}: {}", name, error.what());
        co_return false;
    }
}

}  // namespace hm

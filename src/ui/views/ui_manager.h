#pragma once

// UIManager coordinates scenes and view managers: it keeps the registered view managers, the
// scene root that is open, and whether a scene switch is under way (the back key reads that).
// OpenScene closes every popup, then loads the scene; a custom load process may run alongside.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
}

namespace hm {

class IViewManager {
public:
    virtual ~IViewManager() = default;
    virtual engine::Task<> Reset() = 0;
    virtual void OnSceneSwitched(engine::Camera* sceneCamera) = 0;
};

class ICustomLoadProcess {
public:
    virtual ~ICustomLoadProcess() = default;
    virtual engine::Task<> StartLoad() = 0;
    virtual engine::Task<bool> LoadProcess() = 0;
    virtual engine::Task<> LoadComplete(class ViewScene* loadedScene) = 0;
};

// The root of a scene's UI.
class ViewScene : public engine::Component {
public:
    engine::Camera* Camera() const { return _camera; }
    void SetCamera(engine::Camera* camera) { _camera = camera; }

    virtual void BackPressed() = 0;
    virtual void OnLoaded() {}
    virtual engine::Task<> OnOpenStart() { co_return; }
    virtual void OnOpenComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseComplete() {}

    engine::Task<> OpenStart() { return OnOpenStart(); }
    void Opened() { OnOpenComplete(); }
    void CloseStart() { OnCloseStart(); }
    void CloseComplete() { OnCloseComplete(); }

protected:
    void Awake() override;

private:
    engine::Camera* _camera = nullptr;  // set by the scene's builder, which owns the camera
};

class UIManager {
public:
    static const std::vector<IViewManager*>& ViewManagers();
    static void RegisterViewManager(IViewManager& manager);
    static void UnregisterViewManager(IViewManager& manager);
    static void RegisterScene(ViewScene& view);
    static void SetDefaultLoadProcess(std::shared_ptr<ICustomLoadProcess> process);
    static engine::Task<> ResetUi();
    static void OpenScene(std::string name, std::shared_ptr<ICustomLoadProcess> loadProcess = {});
    static engine::Task<bool> LoadSceneAsync(std::string name);

    static ViewScene* OpenedScene();
    static bool IsTransition();
    static engine::Event<>& SceneSwitchStarted();
    static engine::Event<>& SceneSwitched();

private:
    struct State;
    static State& Shared();
    static engine::Task<> DefaultSwitch(std::string name);
    static engine::Task<> CustomSwitch(std::string name,
                                       std::shared_ptr<ICustomLoadProcess> process);
};

}  // namespace hm

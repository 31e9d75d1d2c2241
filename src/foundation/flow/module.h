#pragma once

// A screen is a context that pairs a module (it loads the screen's scene and finds its
// ViewRoot) with a controller built on that root. The Runner shows one context at a time: the
// new screen is fully initialised before the old one is disposed.

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/scene.h"
#include "foundation/flow/flow.h"
#include "foundation/flow/view_root.h"

namespace hm {

class BaseModule {
public:
    virtual ~BaseModule() = default;

    // The ViewRoot of the first root object of the scene that has one.
    virtual engine::Task<ViewRoot*> GetSceneRoot(engine::Scene* scene);
    virtual void Dispose() { Unload(); }
    virtual engine::Task<ViewRoot*> GetView() = 0;
    virtual engine::Task<bool> Load() = 0;
    virtual void Unload() = 0;

    // Loads the scene once; later grabs reuse the root until the scene is unloaded.
    engine::Task<ViewRoot*> GrabResources();

protected:
    engine::Ref<ViewRoot> _root;
};

// The module of one of the game's own scenes, by name: loading shows the scene, and its view is
// the root of the scene shown then. There is nothing to fetch ahead or to release.
class SceneModule : public BaseModule {
public:
    explicit SceneModule(std::string_view sceneName) : _sceneName(sceneName) {}

    engine::Task<> Preload(ProgressReceiver /*progress*/) { co_return; }
    engine::Task<bool> Load() override;
    engine::Task<ViewRoot*> GetView() override;
    void Unload() override {}

private:
    std::string _sceneName;
    engine::Scene* _scene = nullptr;
};

class BaseModuleController {
public:
    explicit BaseModuleController(ViewRoot* root) : Root(root) {}
    virtual ~BaseModuleController() = default;
    void Dispose() { OnDispose(); }

    ViewRoot* Root;

protected:
    virtual void OnDispose() {}
};

template <typename... Types>
class BaseContext;

template <>
class BaseContext<> {
public:
    virtual ~BaseContext() = default;
    virtual engine::Task<bool> Init() = 0;
    virtual void Dispose() = 0;
};

// A context whose controller is made by the context itself (the lobby).
template <typename TModule>
class BaseContext<TModule> : public BaseContext<> {
public:
    explicit BaseContext(std::shared_ptr<TModule> module) : _module(std::move(module)) {}

    engine::Task<bool> Init() override {
        ViewRoot* root = co_await _module->GrabResources();
        if (!root) co_return false;
        _controller = co_await CreateController(root);
        co_return _controller != nullptr;
    }

protected:
    virtual engine::Task<std::shared_ptr<BaseModuleController>> CreateController(
        ViewRoot* root) = 0;

    std::shared_ptr<TModule> _module;
    std::shared_ptr<BaseModuleController> _controller;
};

// A context whose controller is built from the root by its constructor (levels, daily, bonus).
template <typename TModule, typename TController>
class BaseContext<TModule, TController> : public BaseContext<> {
public:
    explicit BaseContext(std::shared_ptr<TModule> module) : Module(std::move(module)) {}

    engine::Task<bool> Init() override {
        ViewRoot* root = co_await Module->GrabResources();
        _controller = std::make_shared<TController>(root);
        if (!_controller) {
            engine::Log::Error("Unable to create controller {}", typeid(TController).name());
            co_return false;
        }
        co_return co_await OnInit();
    }

    TController* Controller() const { return _controller.get(); }

protected:
    virtual engine::Task<bool> OnInit() { co_return true; }

    std::shared_ptr<TModule> Module;
    std::shared_ptr<TController> _controller;
};

// The loading overlay's show and hide, as a flow hands it to a runner.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
};

class Runner {
public:
    explicit Runner(ITransition* transition) : _transition(transition) {}

    // Answers whether the context is now the current one.
    engine::Task<bool> Run(std::shared_ptr<BaseContext<>> context);
    const std::shared_ptr<BaseContext<>>& Current() const { return _current; }
    ITransition* Transition() const { return _transition; }

private:
    ITransition* _transition;  // kept only: the flows drive the overlay themselves
    std::shared_ptr<BaseContext<>> _current;
};

}  // namespace hm

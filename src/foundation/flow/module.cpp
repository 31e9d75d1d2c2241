/*
 * Loads a module's scene and finds the view at its root, and lets a runner swap one context for
 * the next.
 */
#include "foundation/flow/module.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

// Looks only at direct children of the scene root and returns the first view found; a null scene
// ends in the logged error.
engine::Task<ViewRoot*> BaseModule::GetSceneRoot(engine::Scene* scene) {
    if (scene) {
        engine::Node& root = scene->Root();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* view = root.Child(i)->GetComponent<ViewRoot>()) co_return view;
    }
    engine::Log::Error("There is no root object");
    co_return nullptr;
}

engine::Task<ViewRoot*> BaseModule::GrabResources() {
    // While the view is alive, repeated calls return it without loading again.
    if (_root) co_return _root.Get();
    co_await Load();
    ViewRoot* root = co_await GetView();
    _root = root;
    co_return root;
}

engine::Task<bool> SceneModule::Load() {
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    co_await scenes.LoadScene(_sceneName);
    _scene = scenes.ActiveScene();
    co_return true;
}

engine::Task<ViewRoot*> SceneModule::GetView() {
    return GetSceneRoot(_scene);
}

engine::Task<bool> Runner::Run(std::shared_ptr<BaseContext<>> context) {
    if (!_current) {
        co_await context->Init();
        _current = context;
        co_return true;
    }
    // The new context is initialised before the old one is disposed, so a failed Init leaves the
    // previous context in place.
    if (!co_await context->Init()) co_return false;
    std::shared_ptr<BaseContext<>> previous = std::exchange(_current, context);
    previous->Dispose();
    co_return true;
}

}  // namespace hm

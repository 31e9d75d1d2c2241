/*
 * Loads the lobby scene, finds its root and connects the view's button events to the controller's
 * own events. The module supplies the ViewRoot, the context builds the controller on it, and the
 * controller looks up LobbyView there. Data runs the other way: a finished cloud fetch makes the
 * controller refresh the view.
 */
#include "game/lobby/lobby_module.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/lobby/lobby_view.h"
#include "services/cloud_save/play_service_manager.h"

namespace hm {

engine::Task<bool> LobbyModule::Preload(ProgressReceiver) {
    co_return true;
}

engine::Task<bool> LobbyModule::Load() {
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    // A scene that was not registered is reported through LoadFailed rather than through the
    // result, which is true on both paths.
    if (!scenes.HasScene(SceneName)) {
        OnSceneLoadCompleted(false);
        co_return true;
    }
    co_await scenes.LoadSceneAsync(SceneName);
    co_return true;
}

engine::Task<ViewRoot*> LobbyModule::GetView() {
    engine::Scene* scene = engine::Runtime::Get().Scenes().ActiveScene();
    // If another scene is active, null is passed on instead of that scene, so the lobby is not
    // built on a foreign root.
    if (scene && scene->Name() != SceneName) scene = nullptr;
    co_return co_await GetSceneRoot(scene);
}

void LobbyModule::OnSceneLoadCompleted(bool succeeded) {
    if (succeeded) return;
    engine::Log::Error("The lobby scene could not be loaded");
    LoadFailed.Raise();
}

LobbyController::LobbyController(ViewRoot* root) : BaseModuleController(root) {
    // The root may be null. The controller then has no view and relays no buttons, yet can still
    // be constructed.
    LobbyView* view = root ? root->GetObject<LobbyView>() : nullptr;
    _view = view;
    if (view) {
        _subscriptions += view->OnLevelClick.Subscribe([this] { LevelClicked.Raise(); });
        _subscriptions += view->OnDailyClick.Subscribe([this] { DailyClicked.Raise(); });
        _subscriptions += view->OnSettingsClick.Subscribe([this] { SettingsClicked.Raise(); });
        _subscriptions += view->OnDailyQuestClick.Subscribe([this] { DailyQuestClicked.Raise(); });
    }
    // This subscription does not depend on the view, because UpdateView tests the Ref on each
    // call. The handlers capture this, so the destructor clears the subscriptions through
    // OnDispose before the object goes.
    _subscriptions += PlayServiceManager::DataFetched().Subscribe([this] { OnDataFetched(); });
}

void LobbyController::UpdateView() {
    if (LobbyView* view = _view.Get()) view->UpdateView();
}

LobbyView* LobbyController::View() const {
    return _view.Get();
}

engine::Task<std::shared_ptr<BaseModuleController>> LobbyContext::CreateController(ViewRoot* root) {
    // The typed pointer is kept as well as returned, since Controller() and Dispose() need the
    // LobbyController and the caller gets the base type.
    _lobbyController = std::make_shared<LobbyController>(root);
    co_return _lobbyController;
}

}  // namespace hm

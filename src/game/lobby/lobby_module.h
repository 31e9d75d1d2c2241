#pragma once

// The lobby as a screen of the flow system: LobbyModule loads the scene "Lobby", LobbyContext
// builds a LobbyController on its ViewRoot, and the controller relays the view's buttons to the
// main flow, which decides what each does.

#include <memory>

#include "engine/async/event.h"
#include "foundation/flow/flow.h"
#include "foundation/flow/module.h"

namespace hm {

class LobbyView;

class LobbyModule : public BaseModule {
public:
    static constexpr const char* SceneName = "Lobby";

    // Raised when the lobby's scene could not be loaded.
    engine::Event<> LoadFailed;

    engine::Task<bool> Preload(ProgressReceiver progressTracker);
    engine::Task<ViewRoot*> GetView() override;
    engine::Task<bool> Load() override;
    void Unload() override {}
    void OnSceneLoadCompleted(bool succeeded);
};

class LobbyController : public BaseModuleController {
public:
    explicit LobbyController(ViewRoot* root);
    ~LobbyController() override { OnDispose(); }

    engine::Event<> LevelClicked;
    engine::Event<> DailyClicked;
    engine::Event<> SettingsClicked;
    engine::Event<> DailyQuestClicked;

    void UpdateView();
    // A cloud fetch may have changed the level, the coins or the quests.
    void OnDataFetched() { UpdateView(); }
    LobbyView* View() const;

protected:
    void OnDispose() override { _subscriptions.Clear(); }

private:
    engine::Ref<LobbyView> _view;
    engine::Subscriptions _subscriptions;
};

class LobbyContext : public BaseContext<LobbyModule> {
public:
    using BaseContext::BaseContext;

    LobbyController* Controller() const { return _lobbyController.get(); }
    void Dispose() override {
        if (_lobbyController) _lobbyController->Dispose();
    }

protected:
    engine::Task<std::shared_ptr<BaseModuleController>> CreateController(ViewRoot* root) override;

private:
    std::shared_ptr<LobbyController> _lobbyController;
};

}  // namespace hm

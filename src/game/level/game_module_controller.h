#pragma once

// GameModuleController applies the rules around the difference board while a level runs: when
// the level pauses (pause button, back key, focus lost, the shop) and what the pause popup's
// answer does, what happens when the countdown runs out, how a hint or a freeze is used or
// bought, and when the banner shows. A flow follows the level through its fourteen events.
//
// The countdown runs only while nothing holds it: never under the pause popup, never during a
// freeze, never after the last find or once the controller is disposed, and never twice.

#include <memory>
#include <optional>
#include <string>

#include "content/levels/level_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/flow/module.h"
#include "game/level/level_board.h"
#include "game/level/level_services.h"
#include "game/level/ui_view.h"

namespace hm {

class GameModuleController : public BaseModuleController {
public:
    explicit GameModuleController(ViewRoot* root);
    ~GameModuleController() override;

    engine::Event<int> OnLevelFinished;  // seconds used
    engine::Event<> OnTimeIsUp;
    engine::Event<> OnMissClick;
    engine::Event<> OnLevelRestart;
    engine::Event<> OnHomeClicked;
    engine::Event<> ZoomChanged;
    engine::Event<> OnPointClicked;
    engine::Event<> OnHintClicked;
    engine::Event<> OnHintUsed;
    engine::Event<> OnFreezeClicked;
    engine::Event<> OnFreezeUsed;
    engine::Event<> OnTryAgainUsed;
    engine::Event<> OnPausePopupHomeClicked;
    engine::Event<> OnAddTime;

    // Builds the board and loads the level onto it; fails when the level cannot be played (no
    // board on the screen, a picture or the differences missing), and then attaches nothing.
    engine::Task<engine::Status> InitGamePlay(LevelData data);
    // Starts the countdown unless something holds it.
    void StartTimer();
    void HomeClicked();
    void UpdateCoinPanel();

    engine::Task<> EnableFreezeButton(bool state);
    void Resume();
    void GetSecondsClicked();
    engine::Task<> RestartClicked();
    engine::Task<bool> OpenShop();
    engine::Task<bool> OpenShopPopUp();
    engine::Task<> ShowBanner();

    // The level's own limit minus the time left, truncated to whole seconds; below zero after
    // added time.
    int SecondsUsed() const;
    bool IsFreeze() const { return _isFreeze; }
    bool IsPause() const { return _isPause; }
    bool IsCountdownRunning() const { return _countdownRunning; }
    ILevelBoard* Board() const { return _gamePlayController.get(); }

protected:
    void OnDispose() override;

private:
    void InitUI();
    void Launch(engine::Task<> task, const char* name);
    void AttachBoard();
    void AttachApplication();
    void StopCountdown();

    engine::Task<> OpenPausePopup();
    engine::Task<> TimeIsUp();
    engine::Task<> HintClicked();
    engine::Task<> FreezeClicked();
    engine::Task<> CoinPanelClicked();
    engine::Task<> OfferFreeBooster(bool bought, BoosterSource source);
    void ProgressFinished();
    void RefreshBoosterCounts();

    std::unique_ptr<ILevelBoard> _gamePlayController;
    std::unique_ptr<UIViewController> _uiController;
    std::shared_ptr<ILevelBoosters> _boostersController;
    engine::Ref<UIView> _uiView;
    std::optional<LevelData> _data;
    bool _isFreeze = false;
    std::string _levelName;
    bool isLevelFinished = false;
    bool _isPause = false;
    bool _isShopWithFreeHint = true;
    bool _allFound = false;  // the last difference was found; the win animation may still run
    bool _countdownRunning = false;
    bool _disposed = false;
    engine::Subscriptions _uiSubscriptions;
    engine::Subscriptions _boardSubscriptions;
    engine::Subscriptions _appSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::TaskScope _tasks;
};

}  // namespace hm

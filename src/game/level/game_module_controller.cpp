/*
 * Runs one level around its board. The constructor wires the heads-up display's buttons;
 * InitGamePlay makes and loads the board, then attaches the board's and the application's events,
 * whose handlers set flags, relay events or start coroutines through Launch. StartTimer decides
 * from the shared flags for pause, freeze and finish whether the clock may run, so a handler must
 * change its flag before calling it. Coroutines that wait on popups, the shop or boosters must
 * check afterwards that the controller still exists and is not disposed.
 */
#include "game/level/game_module_controller.h"

#include <chrono>

#include "content/remote_config/remote_game_config.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/storage.h"
#include "game/level/level_popups.h"
#include "ui/views/popup_manager.h"

namespace hm {

using namespace std::chrono_literals;
using engine::Task;

namespace {
LevelServices& Services() {
    return LevelServices::Current();
}
}  // namespace

GameModuleController::GameModuleController(ViewRoot* root) : BaseModuleController(root) {
    if (root) _uiView = root->GetObject<UIView>();
    InitUI();
}

// The coroutines below copy the shared _alive pointer before they wait. The flag outlives the
// object, so after the wait they can read it first and leave without touching a destroyed member;
// that is why *alive is tested ahead of _disposed.
GameModuleController::~GameModuleController() {
    *_alive = false;
}

// Without a view nothing is wired, and InitGamePlay later refuses the level. The subscriptions
// exist before the board does, so a tap may come while there is none; OpenPausePopup and
// HintClicked then return at once.
void GameModuleController::InitUI() {
    if (!_uiView) return;
    _uiController = std::make_unique<UIViewController>(*_uiView);
    _uiSubscriptions += _uiController->OnFreezeClicked.Subscribe(
        [this] { Launch(FreezeClicked(), "freeze clicked"); });
    _uiSubscriptions +=
        _uiController->OnPauseClicked.Subscribe([this] { Launch(OpenPausePopup(), "pause"); });
    _uiSubscriptions +=
        _uiController->OnHintClicked.Subscribe([this] { Launch(HintClicked(), "hint clicked"); });
    _uiSubscriptions += _uiController->OnCoinPanelClicked.Subscribe(
        [this] { Launch(CoinPanelClicked(), "coin panel clicked"); });
}

// After disposal a task is dropped instead of joining _tasks, because the StopAll in OnDispose has
// already run and would not stop it.
void GameModuleController::Launch(Task<> task, const char* name) {
    if (_disposed) return;
    _tasks.Start(std::move(task), name);
}

// Takes the level by value, so the coroutine's own copy stays valid while LoadLevel holds a
// reference to it across its waits. Events are attached only after the load and the count check,
// so a refused level leaves no board or application subscriptions behind.
Task<engine::Status> GameModuleController::InitGamePlay(LevelData data) {
    if (!Root || !_uiView) co_return engine::Error{"the level screen has no heads-up display"};
    _gamePlayController = Services().makeBoard(*Root);
    if (!_gamePlayController) co_return engine::Error{"the level screen has no board"};
    _data = data;
    _boostersController = Services().boosters(data);
    _isShopWithFreeHint = RemoteGameConfig::Data().shopHintRew;

    RefreshBoosterCounts();
    _uiView->UpdateCoinPanel();

    _levelName = data.Name;
    engine::Status loaded = co_await _gamePlayController->LoadLevel(data, _levelName);
    if (!loaded) co_return loaded;
    // A level without differences could never be won.
    if (_gamePlayController->PointsCount() <= 0)
        co_return engine::Error{"the level has no differences"};
    // Disposal during the load is not a failure of the level, so it answers success but attaches
    // nothing. A StartTimer that follows returns on _disposed.
    if (_disposed) co_return engine::Success();

    PopupManager::CloseLast();
    AttachBoard();
    AttachApplication();
    co_await EnableFreezeButton(!_isFreeze);
    if (_disposed) co_return engine::Success();
    Launch(ShowBanner(), "banner");
    co_return engine::Success();
}

// The board's OnLevelFinished and this class's event of the same name are different moments. The
// board raises its own at the last find, which only sets _allFound and stops the clock; listeners
// here get theirs from ProgressFinished, once the win animation is over.
void GameModuleController::AttachBoard() {
    ILevelBoard& board = *_gamePlayController;
    _boardSubscriptions += board.OnLevelFinished.Subscribe([this] {
        // The board has stopped its countdown; nothing may start it again.
        _allFound = true;
        StopCountdown();
    });
    _boardSubscriptions += board.OnProgressFinished.Subscribe([this] { ProgressFinished(); });
    _boardSubscriptions += board.OnTimeIsUp.Subscribe([this] {
        // The board's clock has run out by itself, so only the flag needs correcting. Left true,
        // it would make StartTimer refuse to run the clock after time is added.
        _countdownRunning = false;
        Launch(TimeIsUp(), "time is up");
    });
    _boardSubscriptions += board.OnPointClicked.Subscribe([this] { OnPointClicked.Raise(); });
    _boardSubscriptions += board.OnMissClick.Subscribe([this] { OnMissClick.Raise(); });
    _boardSubscriptions += board.ZoomChanged.Subscribe([this] { ZoomChanged.Raise(); });
}

void GameModuleController::AttachApplication() {
    _appSubscriptions += AppRoot::PauseChanged().Subscribe([this](bool isPaused) {
        if (isPaused) Launch(OpenPausePopup(), "pause on application pause");
    });
    _appSubscriptions += AppRoot::FocusChanged().Subscribe([this](bool isFocus) {
        if (!isFocus) Launch(OpenPausePopup(), "pause on focus lost");
    });
    _appSubscriptions += AppRoot::BackPressed().Subscribe([this] {
        // A press that has just closed a popup has done its work.
        if (!PopupManager::TopPopup() && !AppRoot::BackClosedPopup())
            Launch(OpenPausePopup(), "pause on back key");
    });
}

// ---- the countdown ----

void GameModuleController::StartTimer() {
    ILevelBoard* board = _gamePlayController.get();
    // Every hold is tested here, so callers may ask freely and a repeated call does nothing.
    // TimeIsOver is among the tests, which means time must be added or the board reset before a
    // clock that ran out can start again.
    if (!board || _disposed || _isPause || _isFreeze || _allFound || isLevelFinished ||
        _countdownRunning || board->TimeIsOver())
        return;
    board->StartTimer();
    _countdownRunning = true;
}

// Stops the board's clock and clears the flag together. Stopping the board directly would leave
// _countdownRunning true, and the next StartTimer would do nothing.
void GameModuleController::StopCountdown() {
    if (_gamePlayController) _gamePlayController->StopTimer();
    _countdownRunning = false;
}

int GameModuleController::SecondsUsed() const {
    if (!_gamePlayController) return 0;
    // With a limit of 120 s and 75.4 s left, 44.6 s are used and the result is 44. With a limit of
    // 30 s and 60 s left after an addition, it is -30.
    auto used = _gamePlayController->LevelTime() - _gamePlayController->GetTime();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(used).count());
}

// ---- pause ----

Task<> GameModuleController::OpenPausePopup() {
    ILevelBoard* board = _gamePlayController.get();
    // Losing focus and an application pause can both ask for the popup; _isPause, set before the
    // first wait, lets only one through. A focus loss while an ad is showing opens nothing.
    if (!board || _disposed || _isPause || Services().isAdShowing() || board->TimeIsOver() ||
        isLevelFinished || _allFound || board->IsWinAnimation())
        co_return;
    _isPause = true;
    // Held before the popup is even asked for: the record may take a frame to arrive.
    StopCountdown();
    auto alive = _alive;
    AppDataRepository* repository = co_await Storage::GetRepository<AppDataRepository>();
    if (!*alive || _disposed) co_return;
    auto popup =
        PopupManager::OpenWithResult<PausePopup, PauseData, PauseResult>(PauseData{repository});
    StopCountdown();
    board->SetZoomInteraction(false);
    if (!popup) {
        engine::Log::Error("[Level] The pause popup cannot be opened");
        // Without a popup no answer could ever end the pause, so the hold is released here.
        Resume();
        co_return;
    }
    PauseResult result = co_await popup->WaitForResult();
    if (!*alive || _disposed) co_return;
    if (result == PauseResult::Continue) {
        Resume();
        co_return;
    }
    // A listener may destroy the controller during this event, hence the check before Dispose.
    OnPausePopupHomeClicked.Raise();
    if (!*alive) co_return;
    Dispose();
    OnHomeClicked.Raise();
}

void GameModuleController::Resume() {
    // Cleared first, since StartTimer refuses while _isPause is set. A freeze outlasts the pause,
    // and the clock then stays stopped.
    _isPause = false;
    if (_gamePlayController) _gamePlayController->SetZoomInteraction(true);
    if (!_isFreeze) StartTimer();
}

// ---- time is up ----

Task<> GameModuleController::TimeIsUp() {
    auto alive = _alive;
    OnTimeIsUp.Raise();
    if (!*alive || _disposed) co_return;
    _gamePlayController->SetZoomInteraction(false);
    auto popup = PopupManager::OpenWithResult<TimeIsUpPopup, TimeIsUpResult>();
    // A popup that cannot be opened counts as Default, which takes the same way home as the Home
    // answer, so the level is not left standing with no time and no question on screen.
    TimeIsUpResult result = popup ? co_await popup->WaitForResult() : TimeIsUpResult::Default;
    if (!*alive || _disposed) co_return;
    switch (result) {
        case TimeIsUpResult::Default:
        case TimeIsUpResult::Home:
            _gamePlayController->SetZoomInteraction(true);
            Dispose();
            OnHomeClicked.Raise();
            co_return;
        case TimeIsUpResult::GetSeconds:
            GetSecondsClicked();
            OnAddTime.Raise();
            break;
        case TimeIsUpResult::TryAgain:
            OnTryAgainUsed.Raise();
            if (!*alive) co_return;
            co_await RestartClicked();
            break;
    }
    if (*alive && !_disposed) _gamePlayController->SetZoomInteraction(true);
}

void GameModuleController::GetSecondsClicked() {
    if (!_gamePlayController) return;
    // Must come before StartTimer, which returns while the board still reports its time as over.
    _gamePlayController->AddTime(1min);
    // During a freeze the added minute waits on the stopped clock.
    if (!_isFreeze) StartTimer();
}

Task<> GameModuleController::RestartClicked() {
    auto alive = _alive;
    co_await Services().showIndependentInterstitial();
    if (!*alive || _disposed) co_return;
    // Clears _countdownRunning as well, so the StartTimer below is not refused as a second start.
    StopCountdown();
    _gamePlayController->Reset();
    // Lifted before StartTimer, which would otherwise refuse; EnableFreezeButton then brings the
    // button and the board's freeze mode into line.
    _isFreeze = false;
    StartTimer();
    co_await EnableFreezeButton(true);
    if (!*alive || _disposed) co_return;
    OnLevelRestart.Raise();
}

// The argument is the button's state, and the freeze is its opposite: true means no freeze, false
// means frozen. _isFreeze changes before the wait, so a StartTimer called meanwhile already obeys
// it, while the board's mode follows after the button.
Task<> GameModuleController::EnableFreezeButton(bool state) {
    auto alive = _alive;
    _isFreeze = !state;
    if (_uiController) co_await _uiController->EnableFreezeButton(state);
    if (!*alive || _disposed || !_gamePlayController) co_return;
    _gamePlayController->SetFreezeMode(!state);
}

// ---- boosters ----

void GameModuleController::RefreshBoosterCounts() {
    if (!_uiView || !_boostersController) return;
    _uiView->SetFreezeCount(_boostersController->FreezesCount());
    _uiView->SetHintCount(_boostersController->HintsCount());
}

void GameModuleController::UpdateCoinPanel() {
    if (_uiView) _uiView->UpdateCoinPanel();
}

Task<> GameModuleController::HintClicked() {
    // A tap while the board already has a hint enabled ends here, before UseHint can draw on the
    // stock.
    if (!_gamePlayController || _gamePlayController->IsHintEnabled()) co_return;
    auto alive = _alive;
    OnHintClicked.Raise();
    if (!*alive || _disposed) co_return;
    bool ok = co_await _boostersController->UseHint();
    if (!*alive || _disposed) co_return;
    if (ok) {
        _uiView->SetHintCount(_boostersController->HintsCount());
        UpdateCoinPanel();
        _gamePlayController->CreateHint();
        OnHintUsed.Raise();
    } else if (_boostersController->HintsCount() <= 0) {
        SendLevelEvent("hint_to_shop");
        bool bought = co_await OpenShop();
        if (!*alive || _disposed) co_return;
        co_await OfferFreeBooster(bought, BoosterSource::Hint);
        if (!*alive || _disposed) co_return;
        // Both counts are read again, whichever booster led to the shop.
        RefreshBoosterCounts();
    } else {
        // Bought into stock with coins: the next tap uses it.
        _uiView->SetHintCount(_boostersController->HintsCount());
        UpdateCoinPanel();
    }
}

Task<> GameModuleController::FreezeClicked() {
    auto alive = _alive;
    OnFreezeClicked.Raise();
    if (!*alive || _disposed) co_return;
    bool ok = co_await _boostersController->UseFreeze();
    if (!*alive || _disposed) co_return;
    if (ok) {
        _uiView->SetFreezeCount(_boostersController->FreezesCount());
        UpdateCoinPanel();
        StopCountdown();
        // In a level that is not frozen, _isFreeze is false, so this passes false: the button is
        // disabled, _isFreeze becomes true and the board enters freeze mode.
        co_await EnableFreezeButton(_isFreeze);
        if (!*alive || _disposed) co_return;
        OnFreezeUsed.Raise();
    } else if (_boostersController->FreezesCount() > 0) {
        _uiView->SetFreezeCount(_boostersController->FreezesCount());
        UpdateCoinPanel();
    } else {
        SendLevelEvent("freeze_to_shop");
        bool bought = co_await OpenShop();
        if (!*alive || _disposed) co_return;
        co_await OfferFreeBooster(bought, BoosterSource::Freeze);
        if (!*alive || _disposed) co_return;
        RefreshBoosterCounts();
    }
}

Task<> GameModuleController::CoinPanelClicked() {
    auto alive = _alive;
    bool bought = co_await OpenShop();
    if (!*alive || _disposed) co_return;
    co_await OfferFreeBooster(bought, BoosterSource::Hint);
    if (!*alive || _disposed) co_return;
    RefreshBoosterCounts();
}

Task<> GameModuleController::OfferFreeBooster(bool bought, BoosterSource source) {
    // With the shop's own free hint on offer, the separate offer would only repeat it.
    if (bought || _isShopWithFreeHint || !_data) co_return;
    co_await Services().openFreeBooster(source, *_data);
}

// The pause is launched rather than awaited; awaiting it would keep the shop closed until the
// player had answered the pause popup. If the level is already paused, the launched task returns
// at once.
Task<bool> GameModuleController::OpenShop() {
    auto alive = _alive;
    // The shop opens above the pause popup, which holds the countdown meanwhile.
    Launch(OpenPausePopup(), "pause for the shop");
    bool bought = co_await OpenShopPopUp();
    if (*alive && !_disposed) UpdateCoinPanel();
    co_return bought;
}

Task<bool> GameModuleController::OpenShopPopUp() {
    co_return co_await Services().openShop();
}

// ---- the end of the level ----

void GameModuleController::ProgressFinished() {
    // Set before the event, so a listener that calls StartTimer cannot restart the clock of a
    // finished level.
    isLevelFinished = true;
    engine::Log::Info("level_completed {}", _levelName);
    OnLevelFinished.Raise(SecondsUsed());
}

void GameModuleController::HomeClicked() {
    // Copied before Dispose, so the check after it does not rely on the controller still existing.
    auto alive = _alive;
    Dispose();
    if (*alive) OnHomeClicked.Raise();
}

Task<> GameModuleController::ShowBanner() {
    // After the end of this frame, so it follows the previous level's hide in the same frame.
    co_await engine::EndOfFrame();
    if (_disposed) co_return;
    Services().showBanner();
    engine::Log::Info("banner_shown");
}

void GameModuleController::OnDispose() {
    Services().hideBanner();
    _uiSubscriptions.Clear();
    if (_uiController) _uiController->Detach();
    _isFreeze = false;
    _appSubscriptions.Clear();
    // Board clean-up runs on the first pass only, so a repeated call does not dispose the board
    // twice. The board object itself is kept until the controller is destroyed, so Board() still
    // returns it.
    if (!_disposed) {
        StopCountdown();
        _boardSubscriptions.Clear();
        if (_gamePlayController) _gamePlayController->OnDispose();
    }
    _disposed = true;
    _tasks.StopAll();
}

}  // namespace hm

/*
 * Runs one bonus level: loads its scene and board, keeps the clock, and handles finds, misses,
 * pausing and the end. The context starts the level through the module controller and sets the
 * timer going once that has succeeded. The module controller holds the rules around the board,
 * such as the pause popup and the application events, while the play controller links the board
 * view to the timer. Finds and the final score rise from view to play controller to module
 * controller, which disposes itself before it tells its own listeners. Much of this is coroutines,
 * so state is tested again after waits during which the screen may have closed.
 */
#include "daily/bonus_game/bonus_game.h"

#include <chrono>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/storage.h"
#include "game/board/point.h"
#include "game/level/level_popups.h"
#include "ui/views/popup_manager.h"

namespace hm::daily {

using namespace std::chrono_literals;
using engine::Task;

// ---- module and context ----

Task<bool> BonusGameModule::Load() {
    auto& scenes = engine::Runtime::Get().Scenes();
    co_await scenes.LoadScene(std::string(BonusGameSceneName));
    _scene = scenes.ActiveScene();
    co_return true;
}

Task<ViewRoot*> BonusGameModule::GetView() {
    engine::Scene* scene = _scene;
    // The scene is used only if it bears the bonus game's name; another scene that was active
    // after loading is passed on as null.
    if (scene && scene->Name() != BonusGameSceneName) scene = nullptr;
    co_return co_await GetSceneRoot(scene);
}

void BonusGameModule::Unload() {
    _level.reset();
}

BonusGameContext::BonusGameContext(std::shared_ptr<BonusGameModule> module, LevelData data)
    : BaseContext(std::move(module)), _data(std::move(data)) {}

Task<bool> BonusGameContext::OnInit() {
    engine::Status started = co_await _controller->InitGamePlay(_data);
    // On failure the controller is disposed at once and the timer never starts.
    if (!started) {
        engine::Log::Error("[Bonus] The bonus level cannot start: {}", started.ErrorText());
        _controller->Dispose();
        co_return false;
    }
    _controller->StartTimer();
    co_return true;
}

void BonusGameContext::Dispose() {
    // Controller before module, since the controller listens to views in the module's scene.
    if (_controller) _controller->Dispose();
    if (Module) Module->Dispose();
}

// ---- the pause button ----

BonusGameUIViewController::BonusGameUIViewController(BonusGameUIView& view) : _view(&view) {
    _subscription = view.OnPauseClicked.Subscribe([this] { OnPauseClicked.Raise(); });
}

// ---- the board ----

BonusGamePlayController::BonusGamePlayController(BonusGameView& view) : _view(&view) {
    _viewSubscriptions +=
        view.OnPointClicked.Subscribe([this](Point& point) { PointClicked(point); });
    _viewSubscriptions += view.OnMissClick.Subscribe([this](engine::Vec3 at) { MissClick(at); });
    _viewSubscriptions +=
        view.OnProgressFinished.Subscribe([this](int score) { ProgressFinished(score); });
    // Looks the view up on each tick, so a tick after the view has gone does nothing.
    _tick = _asyncTimer.OnTick.Subscribe([this] {
        if (BonusGameView* shown = _view.Get()) shown->UpdateTime(_asyncTimer.GetTime());
    });
}

// Harmless after an earlier OnDispose, which returns at once the second time.
BonusGamePlayController::~BonusGamePlayController() {
    OnDispose();
}

Task<engine::Status> BonusGamePlayController::LoadLevel(LevelData data, std::string levelInfo) {
    _levelTimeData = data.LevelTimeData;
    // A level without time data gets a clock of zero.
    auto levelTime = _levelTimeData ? _levelTimeData->LevelTime() : std::chrono::seconds(0);
    _asyncTimer.SetTime(std::chrono::duration_cast<Time>(levelTime));
    BonusGameView* view = _view.Get();
    if (!view) co_return engine::Error{"the bonus screen has no board view"};
    // The view's own Reset and not the one of this class, which would set the clock to two minutes
    // over the level's time just set.
    view->Reset();
    engine::Status loaded = co_await view->LoadLevel(std::move(data), std::move(levelInfo));
    // The controller may have been disposed during the load; the view is then not set running,
    // though the status returned can still be a success.
    if (!loaded || _disposed) co_return loaded;
    // Runs beside the game as a task, so loading ends without waiting for it.
    _tasks.Start(RunView(), "bonus travel");
    co_return loaded;
}

Task<> BonusGamePlayController::RunView() {
    if (BonusGameView* view = _view.Get()) co_await view->Run();
}

Task<> BonusGamePlayController::PauseView() {
    if (BonusGameView* view = _view.Get()) co_await view->Pause();
}

Task<> BonusGamePlayController::ResumeView() {
    if (BonusGameView* view = _view.Get()) co_await view->Resume();
}

void BonusGamePlayController::StartTimer() {
    if (_disposed) return;
    // One loop at a time: a loop left running could no longer be stopped.
    _asyncTimer.StopTimer();
    _asyncTimer.StartTimer();
}

void BonusGamePlayController::StopTimer() {
    _asyncTimer.StopTimer();
}

void BonusGamePlayController::Finished() {
    StopTimer();
}

void BonusGamePlayController::AddTime(Time time) {
    _asyncTimer.AddTime(time);
}

// Puts the clock at two minutes, whatever time the loaded level had.
void BonusGamePlayController::Reset() {
    if (BonusGameView* view = _view.Get()) view->Reset();
    _asyncTimer.SetTime(2min);
}

void BonusGamePlayController::SetZoomInteraction(bool isInteraction) {
    if (BonusGameView* view = _view.Get()) view->SetZoomInteraction(isInteraction);
}

void BonusGamePlayController::PointClicked(Point& point) {
    point.ShowBoth();  // from now on a tap on it is neither a find nor a miss
    PopFoundRings(point);
    // Passed on as a Ref, because the point may be gone by the time the trail has finished.
    _tasks.Start(Found(engine::Ref<Point>(&point)), "bonus find");
}

Task<> BonusGamePlayController::Found(engine::Ref<Point> point) {
    // The view is fetched anew after this wait, since the screen may close while the spark
    // travels.
    if (BonusGameView* view = _view.Get()) co_await view->MoveTrail(point);
    // The counter rises as the spark lands.
    if (BonusGameView* view = _view.Get()) view->CheckProgress();
    if (point) OnPointClicked.Raise(*point);
}

void BonusGamePlayController::MissClick(engine::Vec3 position) {
    if (BonusGameView* view = _view.Get()) view->CreateMissClick(position);
    OnMissClick.Raise(position);
}

void BonusGamePlayController::ProgressFinished(int score) {
    StopTimer();
    SoundManager::PlaySound(SoundStorage::Instance().WinSound);
    // Raised last, because the module controller answers it by disposing this controller.
    OnProgressFinished.Raise(score);
}

// Runs once; the flag also keeps StartTimer from setting the clock going again afterwards.
void BonusGamePlayController::OnDispose() {
    if (_disposed) return;
    _disposed = true;
    _viewSubscriptions.Clear();
    _tick.Unsubscribe();
    StopTimer();
}

// ---- the rules around it ----

BonusGameModuleController::BonusGameModuleController(ViewRoot* root) : BaseModuleController(root) {
    // Without a root both views stay empty, and InitGamePlay then reports the screen as
    // incomplete.
    if (!root) return;
    _gamePlayView = root->GetObject<BonusGameView>();
    _uiView = root->GetObject<BonusGameUIView>();
    if (BonusGameUIView* ui = _uiView.Get()) {
        _uiController = std::make_unique<BonusGameUIViewController>(*ui);
        _pauseClicked = _uiController->OnPauseClicked.Subscribe(
            [this] { Launch(OpenPausePopup(), "bonus pause"); });
    }
}

// Coroutines and handlers hold their own share of this flag. After a wait they read it before
// touching a member, because it outlives the controller and tells them that the controller is
// gone.
BonusGameModuleController::~BonusGameModuleController() {
    *_alive = false;
}

// After disposal the task is dropped without being started.
void BonusGameModuleController::Launch(Task<> task, const char* name) {
    if (_disposed) return;
    _tasks.Start(std::move(task), name);
}

Task<engine::Status> BonusGameModuleController::InitGamePlay(LevelData data) {
    BonusGameView* view = _gamePlayView.Get();
    if (!view || !_uiView) co_return engine::Error{"the bonus screen is incomplete"};
    _gamePlayController = std::make_unique<BonusGamePlayController>(*view);
    // Copied before data is moved away in the call below; the log line at the end of the level
    // uses it too.
    _levelName = data.Name;
    auto alive = _alive;
    engine::Status loaded = co_await _gamePlayController->LoadLevel(std::move(data), _levelName);
    // Has to be tested before _disposed, which is itself a member and may be read only while the
    // controller exists.
    if (!*alive) co_return engine::Error{"the bonus game is gone"};
    // Disposal during the load returns the load's own status, perhaps a success; the StartTimer
    // that follows in OnInit then does nothing, because it tests _disposed.
    if (!loaded || _disposed) co_return loaded;

    PopupManager::CloseLast();
    _gamePlayController->SetZoomInteraction(false);
    _finished = _gamePlayController->OnProgressFinished.Subscribe(
        [this](int score) { ProgressFinished(score); });
    // The application's events are listened to only once the level is loaded, so none of them asks
    // for a pause during the load.
    _appSubscriptions += AppRoot::PauseChanged().Subscribe([this](bool paused) {
        if (paused) Launch(OpenPausePopup(), "bonus pause on application pause");
    });
    _appSubscriptions += AppRoot::FocusChanged().Subscribe([this](bool focused) {
        if (!focused) Launch(OpenPausePopup(), "bonus pause on focus lost");
    });
    _appSubscriptions += AppRoot::BackPressed().Subscribe([this] {
        // A press that has just closed a popup has done its work.
        if (!PopupManager::TopPopup() && !AppRoot::BackClosedPopup())
            Launch(OpenPausePopup(), "bonus pause on back key");
    });
    co_return engine::Success();
}

void BonusGameModuleController::StartTimer() {
    if (_gamePlayController && !_disposed) _gamePlayController->StartTimer();
}

Task<> BonusGameModuleController::OpenPausePopup() {
    BonusGamePlayController* play = _gamePlayController.get();
    // _isPause lets one popup through when several causes come together, such as application pause
    // and lost focus. There is also no pausing once the time is over.
    if (!play || _disposed || _isPause || play->TimeIsOver()) co_return;
    _isPause = true;
    auto alive = _alive;
    co_await play->PauseView();
    // Held before the popup is even asked for: the record may take a frame to arrive.
    play->StopTimer();
    AppDataRepository* repository = co_await Storage::GetRepository<AppDataRepository>();
    if (!*alive || _disposed) co_return;
    auto popup =
        PopupManager::OpenWithResult<PausePopup, PauseData, PauseResult>(PauseData{repository});
    // Stopped again because StartTimer may have been called during the wait for the record, as
    // OnInit does right after InitGamePlay.
    play->StopTimer();
    // Stands when the popup cannot be opened, so the game goes on instead of staying paused.
    PauseResult result = PauseResult::Continue;
    if (popup)
        result = co_await popup->WaitForResult();
    else
        engine::Log::Error("[Bonus] The pause popup cannot be opened");
    if (!*alive || _disposed) co_return;
    // The view is resumed for both results, also when the player is about to leave.
    co_await play->ResumeView();
    if (!*alive || _disposed) co_return;
    if (result == PauseResult::Continue) {
        // Cleared only on this path. On the way home it stays set, so no further popup opens while
        // the screen closes.
        _isPause = false;
        play->StartTimer();
        co_return;
    }
    HomeClicked();
}

// Disposes first and then raises, so listeners find the game already stopped. The flag is copied
// beforehand, since the event may be touched only if the controller still exists.
void BonusGameModuleController::HomeClicked() {
    auto alive = _alive;
    Dispose();
    if (*alive) OnHomeClicked.Raise();
}

void BonusGameModuleController::ProgressFinished(int score) {
    engine::Log::Info("level_completed {}", _levelName);
    auto alive = _alive;
    // Same order as in HomeClicked; the score is a parameter and so survives the disposal.
    Dispose();
    if (*alive) OnLevelFinished.Raise(score);
}

void BonusGameModuleController::OnDispose() {
    _pauseClicked.Unsubscribe();
    if (_uiController) _uiController->Detach();
    _appSubscriptions.Clear();
    // Tested before the flag is set below, so a repeated call does not dispose the board again.
    if (!_disposed && _gamePlayController) _gamePlayController->OnDispose();
    _disposed = true;
    _tasks.StopAll();
}

}  // namespace hm::daily

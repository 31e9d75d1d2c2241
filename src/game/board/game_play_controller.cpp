/*
 * Connects the level's view with its countdown: finds, misses and the end of the level come in
 * from the view, change the clock or the picture, and go out again as the controller's own events.
 * The clock runs only when StartTimer has asked for it, gestures are on, time is left, and the
 * level is neither finished nor disposed; RunTimer is the one place that checks this. LoadLevel
 * sets the level's time but does not start the clock. The view may disappear first, so each use
 * tests the reference.
 */
#include "game/board/game_play_controller.h"

#include "engine/log/log.h"
#include "foundation/audio/sound_manager.h"

namespace hm {

using namespace std::chrono_literals;

// The handlers capture `this`, so OnDispose must drop the subscriptions before the controller
// goes; the destructor sees to that.
GamePlayController::GamePlayController(GamePlayView& view) : _view(&view) {
    _viewSubscriptions += view.ZoomChanged.Subscribe([this] { ZoomChanged.Raise(); });
    _viewSubscriptions +=
        view.OnPointClicked.Subscribe([this](Point& point) { PointClicked(point); });
    _viewSubscriptions += view.OnMissClick.Subscribe([this](engine::Vec3 at) { MissClick(at); });
    _viewSubscriptions += view.OnProgressFinished.Subscribe([this] { ProgressFinished(); });
    _viewSubscriptions += view.OnFinished.Subscribe([this] { Finished(); });
    _timerSubscriptions += _asyncTimer.OnTick.Subscribe([this] { UpdateViewTime(); });
    _timerSubscriptions += _asyncTimer.OnTimeIsUp.Subscribe([this] { TimeIsUp(); });
}

GamePlayController::~GamePlayController() {
    OnDispose();
}

namespace {
// Rounds to the nearest unit of Time, a tie going to the even one, instead of cutting the
// remainder off.
GamePlayController::Time ToTime(ILevelTimeData::Span span) {
    return std::chrono::round<GamePlayController::Time>(span);
}
}  // namespace

engine::Task<engine::Status> GamePlayController::LoadLevel(LevelData data, std::string levelInfo) {
    // Kept here because `data` is moved into the view below, while MissClickTime needs the rules
    // throughout the level.
    _levelTimeData = data.LevelTimeData;
    _finished = false;
    _asyncTimer.SetTime(_levelTimeData ? ToTime(_levelTimeData->LevelTime()) : Time::zero());
    GamePlayView* view = _view.Get();
    if (!view) co_return engine::Error{"the level screen is gone"};
    view->Reset();
    engine::Status loaded = co_await view->LoadLevel(std::move(data), std::move(levelInfo));
    if (!loaded)
        engine::Log::Warning("[GamePlay] The level cannot be played: {}", loaded.ErrorText());
    co_return loaded;
}

void GamePlayController::StartTimer() {
    if (_disposed || _finished) return;
    // The wish is recorded even while gestures are off, so SetZoomInteraction(true) can start the
    // clock later.
    _wantsToRun = true;
    RunTimer();
}

void GamePlayController::RunTimer() {
    // One loop at a time: a second start would leave the first counting too.
    _asyncTimer.StopTimer();
    _running = false;
    if (!_wantsToRun || !_gesturesOn || _disposed || _finished || _asyncTimer.TimeIsOver()) return;
    _asyncTimer.StartTimer();
    _running = true;
}

void GamePlayController::StopTimer() {
    // Clears the wish too; otherwise closing a popup would start the clock again.
    _wantsToRun = false;
    _running = false;
    _asyncTimer.StopTimer();
}

void GamePlayController::AddTime(Time time) {
    _asyncTimer.AddTime(time);
}

void GamePlayController::SetFreezeMode(bool state) {
    if (GamePlayView* view = _view.Get()) view->SetFreezeMode(state);
}

void GamePlayController::SetZoomInteraction(bool isInteraction) {
    if (GamePlayView* view = _view.Get()) view->SetZoomInteraction(isInteraction);
    // A repeated call with the same state still reaches the view but leaves the running clock
    // alone.
    if (_gesturesOn == isInteraction) return;
    _gesturesOn = isInteraction;
    // Off means a popup is over the level: the clock waits with it.
    if (!isInteraction) {
        _asyncTimer.StopTimer();
        _running = false;
    } else {
        // Resumes only a clock that was wanted before the popup; one halted by StopTimer stays
        // halted.
        RunTimer();
    }
}

bool GamePlayController::IsHintEnabled() const {
    const GamePlayView* view = _view.Get();
    return view && view->IsHintEnabled();
}

void GamePlayController::CreateHint() {
    if (GamePlayView* view = _view.Get()) view->CreateHint();
}

void GamePlayController::Reset() {
    if (GamePlayView* view = _view.Get()) {
        view->Reset();
        view->DisableHint();
    }
    _finished = false;
    // Two minutes is a placeholder until LoadLevel sets the level's own time.
    _asyncTimer.SetTime(2min);
}

void GamePlayController::OnDispose() {
    if (_disposed) return;
    // Set first, so StartTimer is refused from here on and a second call, such as the
    // destructor's, does nothing.
    _disposed = true;
    _viewSubscriptions.Clear();
    _timerSubscriptions.Clear();
    StopTimer();
}

void GamePlayController::PointClicked(Point& point) {
    // The view's calls below may outlast the marker or the view, so both are tested again after
    // CheckProgress. If the marker is gone, the method ends without raising OnPointClicked.
    engine::Ref<Point> marker(&point);
    point.ShowBoth();
    GamePlayView* view = _view.Get();
    if (view) {
        view->CelebrateFind(point);
        _tasks.Start(view->MoveTrail(marker), "trail");
        view->CheckProgress();
    }
    if (!marker) return;
    if (GamePlayView* still = _view.Get()) still->DisableHint();
    OnPointClicked.Raise(*marker);
}

GamePlayController::Time GamePlayController::MissClickTime() const {
    // A level without time rules makes a miss cost nothing.
    return _levelTimeData ? ToTime(_levelTimeData->MissClickTime()) : Time::zero();
}

void GamePlayController::MissClick(engine::Vec3 position) {
    _asyncTimer.SubtractTime(MissClickTime());
    if (GamePlayView* view = _view.Get()) {
        view->CreateMissClick(position);
        view->ShowMissClickTime(MissClickTime());
    }
    OnMissClick.Raise(position);
}

void GamePlayController::Finished() {
    // From here StartTimer has no effect until LoadLevel or Reset clears the flag;
    // ProgressFinished stops the clock without setting it.
    _finished = true;
    StopTimer();
    OnLevelFinished.Raise();
}

void GamePlayController::ProgressFinished() {
    StopTimer();
    SoundManager::PlaySound(SoundStorage::Instance().WinSound);
    OnProgressFinished.Raise();
}

void GamePlayController::TimeIsUp() {
    // The loop has ended; added time waits for the next StartTimer.
    _wantsToRun = false;
    _running = false;
    OnTimeIsUp.Raise();
}

void GamePlayController::UpdateViewTime() {
    if (GamePlayView* view = _view.Get()) view->UpdateTime(_asyncTimer.GetTime());
}

}  // namespace hm

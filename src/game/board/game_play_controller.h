#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/util/async_timer.h"
#include "game/board/game_play_view.h"

namespace hm {

// GamePlayController runs one level on the board view for the level controller above it: it
// owns the level's countdown, shows a found difference on both pictures and fills the strip,
// takes the penalty off the countdown for a miss, and reports each of these.
//
// The countdown runs only between StartTimer and StopTimer, and never twice at once; it holds
// while the board's gestures are switched off (a popup over the level: the pause or the
// time-is-up popup), starting when they come back if it was asked to start meanwhile. It stands
// still for good after the last find and once the controller is disposed.
class GamePlayController {
public:
    using Time = AsyncTimer::Time;

    explicit GamePlayController(GamePlayView& view);
    ~GamePlayController();
    GamePlayController(const GamePlayController&) = delete;
    GamePlayController& operator=(const GamePlayController&) = delete;

    engine::Event<Point&> OnPointClicked;
    engine::Event<engine::Vec3> OnMissClick;
    engine::Event<> OnLevelFinished;
    engine::Event<> OnProgressFinished;
    engine::Event<> OnTimeIsUp;
    engine::Event<> ZoomChanged;

    // Fails when the level cannot be played: a picture or its differences missing.
    engine::Task<engine::Status> LoadLevel(LevelData data, std::string levelInfo);
    void StartTimer();
    void StopTimer();
    void AddTime(Time time);
    void SetFreezeMode(bool state);
    void SetZoomInteraction(bool isInteraction);
    bool IsHintEnabled() const;
    void CreateHint();
    // A restart of the same level: every difference hidden again, two minutes on the clock.
    void Reset();

    Time GetTime() const { return _asyncTimer.GetTime(); }
    bool TimeIsOver() const { return _asyncTimer.TimeIsOver(); }
    // The level's own time rules, as loaded.
    const std::shared_ptr<ILevelTimeData>& LevelTimeData() const { return _levelTimeData; }
    bool IsRunning() const { return _running; }

    void OnDispose();

private:
    void PointClicked(Point& point);
    void MissClick(engine::Vec3 position);
    void Finished();
    void ProgressFinished();
    void TimeIsUp();
    void UpdateViewTime();
    void RunTimer();
    Time MissClickTime() const;

    engine::Ref<GamePlayView> _view;
    AsyncTimer _asyncTimer{Time::zero()};
    std::shared_ptr<ILevelTimeData> _levelTimeData;
    engine::Subscriptions _viewSubscriptions;
    engine::Subscriptions _timerSubscriptions;
    engine::TaskScope _tasks;
    bool _wantsToRun = false;  // between StartTimer and StopTimer
    bool _running = false;
    bool _gesturesOn = true;
    bool _finished = false;
    bool _disposed = false;
};

}  // namespace hm

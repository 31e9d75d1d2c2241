#pragma once

// The bonus game as a flow runs it. BonusGameModule brings up the scene "BonusGame";
// BonusGameContext pairs it with one bonus level and starts it. BonusGameModuleController
// holds the rules around the travelling board: it pauses (pause button, back key, the
// application losing focus or pausing), leaves through the pause popup's Home, and when the
// board has passed it reports the number of differences found. BonusGamePlayController runs
// the board view: the display-only timer, the finds with their sparks, and the misses, which
// cost nothing here.

#include <memory>
#include <string>

#include "content/levels/bundle_loader.h"
#include "content/levels/level_data.h"
#include "daily/bonus_game/bonus_game_view.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/base/result.h"
#include "foundation/flow/module.h"
#include "foundation/util/async_timer.h"

namespace hm::daily {

class BonusGameModule : public BaseModule {
public:
    engine::Event<> AddressablesError;

    void Dispose() override { Unload(); }
    engine::Task<ViewRoot*> GetView() override;
    engine::Task<bool> Load() override;
    void Unload() override;

private:
    BundlePtr _level;  // the module loads its scene by name and holds no bundle of its own
    engine::Scene* _scene = nullptr;
};

class BonusGameUIViewController {
public:
    explicit BonusGameUIViewController(BonusGameUIView& view);
    engine::Event<> OnPauseClicked;
    void Detach() { _subscription.Unsubscribe(); }

private:
    engine::Ref<BonusGameUIView> _view;
    engine::Subscription _subscription;
};

class BonusGamePlayController {
public:
    using Time = AsyncTimer::Time;

    explicit BonusGamePlayController(BonusGameView& view);
    ~BonusGamePlayController();
    BonusGamePlayController(const BonusGamePlayController&) = delete;
    BonusGamePlayController& operator=(const BonusGamePlayController&) = delete;

    engine::Event<Point&> OnPointClicked;
    engine::Event<engine::Vec3> OnMissClick;
    engine::Event<int> OnProgressFinished;

    // The timer set to the level's time, the board cleared and loaded, then the countdown and
    // the travel set going (not awaited). Fails when the board cannot take the level.
    engine::Task<engine::Status> LoadLevel(LevelData data, std::string levelInfo);
    engine::Task<> PauseView();
    engine::Task<> ResumeView();
    engine::Task<> RunView();
    void OnDispose();

    void StartTimer();
    void StopTimer();
    void Finished();
    bool TimeIsOver() const { return _asyncTimer.TimeIsOver(); }
    Time GetTime() const { return _asyncTimer.GetTime(); }
    void AddTime(Time time);
    void Reset();
    void SetZoomInteraction(bool isInteraction);

private:
    void PointClicked(Point& point);
    engine::Task<> Found(engine::Ref<Point> point);
    void MissClick(engine::Vec3 position);
    void ProgressFinished(int score);

    engine::Ref<BonusGameView> _view;
    AsyncTimer _asyncTimer{Time::zero()};
    std::shared_ptr<ILevelTimeData> _levelTimeData;
    engine::Subscriptions _viewSubscriptions;
    engine::Subscription _tick;
    bool _disposed = false;
    engine::TaskScope _tasks;
};

class BonusGameModuleController : public BaseModuleController {
public:
    explicit BonusGameModuleController(ViewRoot* root);
    ~BonusGameModuleController() override;

    engine::Event<int> OnLevelFinished;  // differences found
    engine::Event<> OnHomeClicked;

    engine::Task<engine::Status> InitGamePlay(LevelData data);
    void StartTimer();
    // Leaves the game as the pause popup's Home does.
    void HomeClicked();
    engine::Task<> RestartClicked() { co_return; }

    bool IsPause() const { return _isPause; }
    BonusGamePlayController* GamePlay() const { return _gamePlayController.get(); }
    BonusGameView* View() const { return _gamePlayView.Get(); }

protected:
    void OnDispose() override;

private:
    void Launch(engine::Task<> task, const char* name);
    engine::Task<> OpenPausePopup();
    void ProgressFinished(int score);

    std::unique_ptr<BonusGameUIViewController> _uiController;
    std::unique_ptr<BonusGamePlayController> _gamePlayController;
    engine::Ref<BonusGameView> _gamePlayView;
    engine::Ref<BonusGameUIView> _uiView;
    std::string _levelName;
    bool _isPause = false;
    bool _disposed = false;
    engine::Subscription _pauseClicked;
    engine::Subscriptions _appSubscriptions;
    engine::Subscription _finished;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::TaskScope _tasks;
};

class BonusGameContext : public BaseContext<BonusGameModule, BonusGameModuleController> {
public:
    BonusGameContext(std::shared_ptr<BonusGameModule> module, LevelData data);
    void Dispose() override;

protected:
    engine::Task<bool> OnInit() override;

private:
    LevelData _data;
};

// A name the bonus game's pieces once shared; nothing makes one.
class BonusGameController {};

}  // namespace hm::daily

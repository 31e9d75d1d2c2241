/*
 * Joins the difference board to the level screen from two sides. The registered scene builder puts
 * the board into its area of the layout; later MakeLevelBoard finds the view under the screen's
 * root and wraps a controller around it as an ILevelBoard. Commands go down to that controller,
 * and its events come back up through relays, so the scene has to be built before a board is asked
 * for.
 */
#include "app/level_board.h"

#include "app/scenes_list.h"
#include "engine/log/log.h"
#include "foundation/flow/view_root.h"
#include "game/board/board_layout.h"
#include "game/board/game_play_controller.h"
#include "game/board/game_play_view.h"
#include "game/board/progress_bar.h"
#include "game/level/game_scene.h"

namespace hm {
namespace {

class BoardOverController : public ILevelBoard {
public:
    explicit BoardOverController(GamePlayView& view) : _view(&view), _controller(view) {
        // The relays capture this, so the object must keep its address while they live;
        // MakeLevelBoard builds it on the heap. The clicked point and the miss position are
        // dropped, as the level's events carry no arguments.
        _relays += _controller.OnPointClicked.Subscribe([this](Point&) { OnPointClicked.Raise(); });
        _relays += _controller.OnMissClick.Subscribe([this](engine::Vec3) { OnMissClick.Raise(); });
        _relays += _controller.OnLevelFinished.Subscribe([this] { OnLevelFinished.Raise(); });
        _relays += _controller.OnProgressFinished.Subscribe([this] { OnProgressFinished.Raise(); });
        _relays += _controller.OnTimeIsUp.Subscribe([this] { OnTimeIsUp.Raise(); });
        _relays += _controller.ZoomChanged.Subscribe([this] { ZoomChanged.Raise(); });
    }

    engine::Task<engine::Status> LoadLevel(const LevelData& data, std::string levelInfo) override {
        // The controller's own task is handed back, and the level data passes on by reference,
        // uncopied here.
        return _controller.LoadLevel(data, std::move(levelInfo));
    }
    int PointsCount() const override {
        // Answers 0 when the view or its container is not there, so a caller can't tell that from
        // a board without points.
        return _view && _view->_container ? _view->_container->PointsCount() : 0;
    }
    void StartTimer() override { _controller.StartTimer(); }
    void StopTimer() override { _controller.StopTimer(); }
    void AddTime(Time time) override { _controller.AddTime(time); }
    void SetFreezeMode(bool state) override { _controller.SetFreezeMode(state); }
    void SetZoomInteraction(bool on) override { _controller.SetZoomInteraction(on); }
    bool IsHintEnabled() const override { return _controller.IsHintEnabled(); }
    void CreateHint() override { _controller.CreateHint(); }
    void Reset() override { _controller.Reset(); }
    Time GetTime() const override { return _controller.GetTime(); }
    bool TimeIsOver() const override { return _controller.TimeIsOver(); }
    Time LevelTime() const override {
        const auto& time = _controller.LevelTimeData();
        // Zero until the controller has time data. The cast cuts rather than rounds when Time is
        // the coarser unit.
        return time ? std::chrono::duration_cast<Time>(time->LevelTime()) : Time{0};
    }
    // Asked of the ProgressBar class as a whole, not of this board's controller.
    bool IsWinAnimation() const override { return ProgressBar::IsWinAnimation(); }
    void OnDispose() override { _controller.OnDispose(); }

private:
    engine::Ref<GamePlayView> _view;
    GamePlayController _controller;
    // Declared after the controller, so destroyed before it: the subscriptions end while the
    // events they hang on still exist.
    engine::Subscriptions _relays;
};

}  // namespace

void RegisterGameScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(ScenesList::Game), [](engine::Scene& scene) {
        BuildGameScene(scene, [](const GameSceneAreas& areas) { BuildBoard(areas.board); });
    });
}

std::unique_ptr<ILevelBoard> MakeLevelBoard(ViewRoot& root) {
    GamePlayView* view = root.GetObject<GamePlayView>();
    // The caller has to check for null before it drives the board.
    if (!view) return nullptr;
    return std::make_unique<BoardOverController>(*view);
}

}  // namespace hm

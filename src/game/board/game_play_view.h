#pragma once

#include <chrono>
#include <string>

#include "engine/async/completion.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "game/board/base_image_container.h"
#include "game/board/board_art.h"
#include "game/board/progress_bar.h"

namespace hm {

// GamePlayView is the level screen's board view: the board itself, the progress strip with its
// trail, the level name, the countdown and the penalty texts. It relays the board's and the
// strip's reports under their own names; the level's controller listens here.
class GamePlayView : public engine::ComponentBase<GamePlayView, SceneObject> {
public:
    using Time = std::chrono::milliseconds;

    engine::Ref<engine::Text> _levelName;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _missClickTimeText;  // the penalty text's template
    engine::Ref<engine::Node> _missClickTimeContent;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<ImageContainer> _container;
    engine::Ref<TrailController> _trailController;
    // Drawn over the screen's edges while the countdown is frozen.
    engine::Ref<engine::Image> _frost;

    engine::Event<Point&> OnPointClicked;
    engine::Event<engine::Vec3> OnMissClick;
    engine::Event<> OnProgressFinished;
    engine::Event<> OnFinished;
    engine::Event<> ZoomChanged;

    // Fails when the board cannot take the level (Init of the board).
    engine::Task<engine::Status> LoadLevel(LevelData resources, std::string levelInfo);
    void Reset();
    void UpdateTime(Time time);
    void SetFreezeMode(bool state);
    void CreateHint();
    bool IsHintEnabled() const;
    void DisableHint();
    void CreateMissClick(engine::Vec3 position);
    void ShowMissClickTime(Time time);
    engine::Task<> MoveTrail(engine::Ref<Point> point);
    void CheckProgress();
    // The found difference's rings pop on both pictures.
    void CelebrateFind(Point& point);
    void SetProgressBar();
    void SetLevelName(const std::string& name);
    void SetZoomInteraction(bool isInteraction);

    void PointClicked(Point& point) { OnPointClicked.Raise(point); }
    void MissClick(engine::Vec3 position) { OnMissClick.Raise(position); }
    void Finished() { OnFinished.Raise(); }
    void ProgressFinished() { OnProgressFinished.Raise(); }

    ImageContainer* Board() const { return _container.Get(); }
    ProgressBar* Strip() const { return _progressBar.Get(); }

    // The art arrives once per screen; a level waits for it before it places its markers.
    void SetArt(BoardArt art);
    engine::Completion<> ArtReady() const { return _artReady; }

protected:
    void Awake() override;

private:
    engine::Completion<> _artReady;
    BoardArt _art;
    bool _frozen = false;
};

}  // namespace hm

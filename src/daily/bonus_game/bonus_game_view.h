#pragma once

// The scene objects of the bonus game. BonusGameView is the board that travels across the
// screen with its countdown overlay, timer, counter and the sparks of the finds;
// BonusGameUIView is the pause button above it. They report what the player does and what the
// travel has come to; the controllers in bonus_game.h decide what follows.

#include <chrono>
#include <string>
#include <string_view>

#include "content/levels/level_data.h"
#include "daily/bonus_game/bonus_travel.h"
#include "engine/async/completion.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "game/board/base_image_container.h"
#include "game/board/board_art.h"
#include "game/board/progress_bar.h"
#include "ui/controls/ui_button.h"

namespace hm::daily {

inline constexpr std::string_view BonusGameSceneName = "BonusGame";
// What the counter counts up to; a level may hold more.
inline constexpr int BonusGameMaxScore = 15;

// The bonus board: the main game's board as it stands, without hint or freeze.
class BonusGameImageContainer
    : public engine::ComponentBase<BonusGameImageContainer, BaseImageContainer> {};

// The countdown over the board before it sets off: 3, 2, 1, then it fades. Taps on the board
// are held while it shows; the pause button above stays reachable.
class BonusGameTimerView : public engine::ComponentBase<BonusGameTimerView> {
public:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Task<> Run(int duration);
    void SetLabelValue(int value);

protected:
    void Awake() override;
};

// The counter of finds: "found/15", with no upper bound.
class BonusGameProgressBar : public engine::ComponentBase<BonusGameProgressBar> {
public:
    engine::Ref<ProgressElement> ElementTemplate;  // kept for a strip of slots; unused
    engine::Ref<engine::Text> _label;

    int Score() const { return _score; }
    void Init(int count);
    engine::Task<> AddItem();

private:
    void Write();

    int _score = 0;
    int _maxScore = 0;
};

// Flies a spark from a find to the counter.
class BonusTrailController : public engine::ComponentBase<BonusTrailController> {
public:
    engine::Ref<engine::Node> TrailTemplate;
    engine::Ref<engine::Node> Target;
    float _speed = 0.35f;  // seconds of flight

    engine::Task<> MoveTrail(engine::Ref<engine::Node> from);
};

// Sizes the two pictures to the view's height, one above the other, each wider than a phone
// is, so that the board is a long strip that passes the screen.
class BonusBoardFitter : public engine::ComponentBase<BonusBoardFitter> {
public:
    engine::Ref<engine::Node> strip, up, down;
    float gap = 24;
    float aspect = kPictureUnitsWide / kPictureUnitsHigh;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override;

private:
    engine::Vec2 _fittedFor{-1, -1};
};

class BonusGameView : public engine::ComponentBase<BonusGameView, SceneObject> {
public:
    using Time = std::chrono::milliseconds;

    engine::Ref<engine::Text> _levelName;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _missClickTimeText;  // the template of a penalty text
    engine::Ref<engine::Node> _missClickTimeContent;
    engine::Ref<BonusTrailController> _trailController;
    engine::Ref<BonusGameProgressBar> _progressBar;
    engine::Ref<BonusGameImageContainer> _container;
    engine::Ref<BonusGameTimerView> _bonusGameTimerView;
    engine::Ref<UIButton> _skipLevelButton;  // no such button is shown
    // The upper picture's frame, whose width the travel is measured by.
    engine::Ref<engine::Node> _upFrame;

    engine::Event<Point&> OnPointClicked;
    engine::Event<engine::Vec3> OnMissClick;
    // The travel is over, with the counter's value at that moment.
    engine::Event<int> OnProgressFinished;

    // The name, the counter at 0/15 and the level on the board. Fails when the board cannot
    // take the level.
    engine::Task<engine::Status> LoadLevel(LevelData data, std::string levelName);
    // The countdown, then the travel; OnProgressFinished when it is over.
    engine::Task<> Run();
    engine::Task<> Pause();
    engine::Task<> Resume();
    void Reset();
    void UpdateTime(Time time);
    void CreateMissClick(engine::Vec3 position);
    void SetZoomInteraction(bool isInteraction);
    engine::Task<> MoveTrail(engine::Ref<Point> point);
    void CheckProgress();
    void SetLevelName(const std::string& name);
    void ShowMissClickTime(Time time);
    // Ends the game at once, with 15 found when none were.
    void CheatFinish();

    bool IsPaused() const { return _isPaused; }
    // How far the board has come, 0 to 1.
    float Progress() const { return _progress; }
    const engine::Tween& Travel() const { return _tween; }
    BonusGameImageContainer* Board() const { return _container.Get(); }
    int Score() const;

    // The art arrives once per screen; the markers wait for it.
    void SetArt(BoardArt art);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetProgress(float progress);
    void ApplyTravel();

    engine::Tween _tween;
    bool _isPaused = false;
    float _progress = 0;
    float _appliedX = 0;
    engine::Ref<engine::Node> _rectTransform;  // the view's own rectangle
    engine::Completion<> _artReady;
    BoardArt _art;
};

class BonusGameUIView : public engine::ComponentBase<BonusGameUIView, SceneObject> {
public:
    engine::Ref<UIButton> pauseButton;
    engine::Event<> OnPauseClicked;

protected:
    void Awake() override;
};

// Builds the scene "BonusGame" and registers its builder.
void BuildBonusGameScene(engine::Scene& scene);
void RegisterBonusGameScene(engine::SceneManager& scenes);

}  // namespace hm::daily

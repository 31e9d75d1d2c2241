/*
 * Runs the bonus round on screen: a countdown, then a linear tween that carries the picture strip
 * across, and an event with the score when the strip is through. LoadLevel fills the header and
 * waits for the art before it hands the level to the board; Run comes after it. One number, the
 * travel's progress, is the shared state: the tween writes it, and the strip's x is worked out
 * from it and the current sizes. Clicks on the board are only passed on as events, and the caller
 * answers by calling back for sparks, miss marks and the counter.
 */
#include "daily/bonus_game/bonus_game_view.h"

#include <cmath>

#include <fmt/format.h>

#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/sound_manager.h"
#include "game/board/point.h"
#include "game/board/time_texts.h"

namespace hm::daily {

using namespace std::chrono_literals;

// ---- the countdown ----

void BonusGameTimerView::Awake() {
    if (engine::Text* title = _title.Get())
        title->SetText(DailyUtils::GetText("daily_bonus_level"));
}

void BonusGameTimerView::SetLabelValue(int value) {
    if (engine::Text* label = _label.Get()) label->SetText(std::to_string(value));
}

// Counts down on a tween of the fraction left, from 1 to 0 over duration seconds, then fades for
// one more second. The overlay's node can be destroyed during either wait, so self is tested after
// each before going on.
engine::Task<> BonusGameTimerView::Run(int duration) {
    engine::Ref<BonusGameTimerView> self(this);
    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    GetNode().SetActive(true);
    // A finished run leaves the group transparent and open to taps, so both are set again for the
    // next one.
    if (group) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    SetLabelValue(duration);
    // Each whole number stands for its full second: 3, 2, 1, and 0 as it fades.
    co_await engine::Tweens::To(
        [] { return 1.f; },
        [self, duration](float left) {
            // Rounding up holds each number for its whole second: with duration 3, a fraction of
            // 0.5 gives 1.5 and shows 2, and 0 appears only at the very end.
            if (self) self->SetLabelValue(static_cast<int>(std::ceil(left * duration)));
        },
        0.f, engine::Seconds(duration))
        .SetEase(engine::Ease::Linear)
        .SetTarget(GetNode());
    if (!self) co_return;
    if (group) co_await engine::Tweens::Fade(*group, 0, 1s);
    if (!self) co_return;
    // Taps are let through only after the fade, so the board can't be played while the card is
    // still visible.
    if (group) group->SetBlocksRaycasts(false);
}

// ---- the counter ----

void BonusGameProgressBar::Init(int count) {
    _maxScore = count;
    _score = 0;
    Write();
}

// Counts one find with no upper limit, so a sixteenth reads "16/15".
engine::Task<> BonusGameProgressBar::AddItem() {
    ++_score;
    Write();
    if (engine::Text* label = _label.Get()) {
        engine::Node& node = label->GetNode();
        // Finds can come faster than the 0.3 s punch lasts; ending the earlier one first keeps
        // punches from piling up on the label's scale.
        engine::Tweens::Kill(node, true);
        engine::Tweens::PunchScale(node, {0.25f, 0.25f}, 0.3s, 4, 0.5f);
    }
    co_return;
}

void BonusGameProgressBar::Write() {
    if (engine::Text* label = _label.Get()) label->SetText(fmt::format("{}/{}", _score, _maxScore));
}

// ---- the sparks ----

engine::Task<> BonusTrailController::MoveTrail(engine::Ref<engine::Node> from) {
    engine::Node* source = TrailTemplate.Get();
    if (!source || !from) co_return;
    co_await FlySpark(*source, GetNode(), from->Transform().Position(), Target,
                      engine::Seconds(_speed));
}

// ---- the board view ----

void BonusGameView::Awake() {
    _rectTransform = &GetNode();
    if (BonusGameImageContainer* board = _container.Get()) {
        Listen(
            board->OnPointClicked.Subscribe([this](Point& point) { OnPointClicked.Raise(point); }));
        Listen(board->OnMissClick.Subscribe([this](engine::Vec3 at) { OnMissClick.Raise(at); }));
    }
    // Puts the strip at the place for progress 0 before the first frame is drawn.
    ApplyTravel();
}

// The art is stored before the completion is set, because setting it releases a LoadLevel that is
// waiting.
void BonusGameView::SetArt(BoardArt art) {
    _art = std::move(art);
    _artReady.TrySetResult();
}

engine::Task<engine::Status> BonusGameView::LoadLevel(LevelData data, std::string levelName) {
    engine::Ref<BonusGameView> self(this);
    SetLevelName(levelName);
    // Name and counter are set before the wait, so the header is right while the art is still
    // loading.
    if (BonusGameProgressBar* counter = _progressBar.Get()) counter->Init(BonusGameMaxScore);
    if (!_artReady.IsDone()) co_await _artReady;
    // The view may have gone during the wait; that ends in the same error as a view without a
    // board.
    BonusGameImageContainer* board = self ? _container.Get() : nullptr;
    if (!board) co_return engine::Error{"the bonus screen has no board"};
    co_return co_await board->Init(std::move(data));
}

engine::Task<> BonusGameView::Run() {
    engine::Ref<BonusGameView> self(this);
    if (BonusGameTimerView* countdown = _bonusGameTimerView.Get()) co_await countdown->Run(3);
    if (!self) co_return;

    // This duration and the path in ApplyTravel both come from Config::BonusLevelTime; change them
    // together, or the strip's speed and path no longer agree.
    auto travelTime = BonusTravel::TravelTime(std::chrono::seconds(Config::BonusLevelTime));
    // The progress is what moves; the place follows from the screen as it is in each frame, so
    // a window resized on the way keeps the board on its course.
    _tween = engine::Tweens::To([self] { return self ? self->_progress : 1.f; },
                                [self](float progress) {
                                    if (self) self->SetProgress(progress);
                                },
                                1.f, travelTime)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(GetNode());
    // A pause during the countdown finds no travel to stop and leaves only the flag, which is
    // applied here so that the strip waits at its start until Resume.
    if (_isPaused) _tween.Pause();
    co_await _tween;
    if (!self) co_return;
    // The score is read when the travel ends, so finds made on the way are included.
    OnProgressFinished.Raise(Score());
}

engine::Task<> BonusGameView::Pause() {
    _isPaused = true;
    if (_tween.IsActive()) _tween.Pause();
    co_return;
}

engine::Task<> BonusGameView::Resume() {
    _isPaused = false;
    if (_tween.IsActive()) _tween.Play();
    co_return;
}

// Clears the board and the penalty texts and returns the strip to its start. The counter keeps its
// value; LoadLevel is what sets it to zero.
void BonusGameView::Reset() {
    if (BonusGameImageContainer* board = _container.Get()) board->Reset();
    if (engine::Node* content = _missClickTimeContent.Get())
        ClearMissClickTimes(_missClickTimeText.Get(), *content);
    SetProgress(0);
}

int BonusGameView::Score() const {
    const BonusGameProgressBar* counter = _progressBar.Get();
    return counter ? counter->Score() : 0;
}

void BonusGameView::UpdateTime(Time time) {
    if (engine::Text* text = _timerText.Get()) text->SetText(FormatCountdown(time));
}

void BonusGameView::CreateMissClick(engine::Vec3 position) {
    if (BonusGameImageContainer* board = _container.Get())
        board->CreateMissClick({position.x, position.y});
}

// Switches zooming and dragging together, on both pictures.
void BonusGameView::SetZoomInteraction(bool isInteraction) {
    BonusGameImageContainer* board = _container.Get();
    if (!board) return;
    board->SetZoomInteraction(isInteraction);
    // Without the zoom the pictures are plain: a drag must not pull them about either.
    for (ZoomRect* rect : {board->UpRect.Get(), board->DownRect.Get()})
        if (rect) rect->SetScrollActivity(isInteraction);
}

engine::Task<> BonusGameView::MoveTrail(engine::Ref<Point> point) {
    BonusTrailController* trail = _trailController.Get();
    if (!trail || !point) co_return;
    co_await trail->MoveTrail(engine::Ref<engine::Node>(&point->GetNode()));
}

void BonusGameView::CheckProgress() {
    if (BonusGameProgressBar* counter = _progressBar.Get())
        Tasks().Start(counter->AddItem(), "bonus counter");
}

void BonusGameView::SetLevelName(const std::string& name) {
    if (engine::Text* text = _levelName.Get()) text->SetText(name);
}

void BonusGameView::ShowMissClickTime(Time time) {
    // Over the travelling board the copy rises as it fades out altogether.
    engine::Node* node =
        SpawnMissClickTime(_missClickTimeText.Get(), _missClickTimeContent.Get(), time, 0);
    // The target is relative to where the copy was spawned: 80 units above it, reached in one
    // second.
    if (node) engine::Tweens::MoveY(*node, node->Transform().AnchoredPosition().y + 80, 1s);
}

void BonusGameView::CheatFinish() {
    BonusGameProgressBar* counter = _progressBar.Get();
    // Finds already made are kept: with 4 found the result stays 4, and only a score of 0 is
    // filled up to 15.
    if (counter && counter->Score() == 0)
        for (int i = 0; i < BonusGameMaxScore; ++i) Tasks().Start(counter->AddItem());
    // Killing the travel ends the game as its end would.
    if (_tween.IsActive()) _tween.Kill();
}

void BonusGameView::SetProgress(float progress) {
    _progress = progress;
    ApplyTravel();
}

// Can be called at any time, since it derives x afresh from progress, view width and picture
// width. It runs on each progress step and again in LateUpdate, so a resize moves the strip even
// while the travel is paused.
void BonusGameView::ApplyTravel() {
    BonusGameImageContainer* board = _container.Get();
    engine::Node* view = _rectTransform.Get();
    engine::Node* up = _upFrame.Get();
    if (!board || !view || !up) return;
    float width = view->Transform().Size().x;
    BonusTravel travel = BonusTravel::Across(width, up->Transform().Size().x,
                                             std::chrono::seconds(Config::BonusLevelTime));
    float x = travel.XAt(_progress);
    engine::RectTransform& strip = board->GetNode().Transform();
    // The write is skipped only if the strip really stands at x; if something else has moved it,
    // it is put back.
    if (x == _appliedX && strip.AnchoredPosition().x == x) return;
    _appliedX = x;
    strip.SetAnchoredPosition({x, strip.AnchoredPosition().y});
}

void BonusGameView::LateUpdate() {
    // The fitter may have resized the pictures this frame.
    ApplyTravel();
}

void BonusGameUIView::Awake() {
    if (UIButton* button = pauseButton.Get()) {
        Listen(button->Click.Subscribe([this] {
            OnPauseClicked.Raise();
            SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
        }));
    }
}

}  // namespace hm::daily

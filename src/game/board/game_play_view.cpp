/*
 * Passes the level controller's calls down to the board, the strip and the trail, skipping a child
 * that is not there, and raises their reports again as the view's own events. Loading goes in a
 * fixed order: wait for the art, let the board take the level, size the strip from the board's
 * point count, then queue the strip's slots as the trail's targets. A restart refills the same
 * strip and queue without loading.
 */
#include "game/board/game_play_view.h"

#include "engine/tween/tweens.h"
#include "game/board/time_texts.h"

namespace hm {

using namespace std::chrono_literals;

void GamePlayView::Awake() {
    if (ImageContainer* board = _container.Get()) {
        Listen(board->ZoomChanged.Subscribe([this] { ZoomChanged.Raise(); }));
        Listen(board->OnPointClicked.Subscribe([this](Point& point) { PointClicked(point); }));
        Listen(board->OnMissClick.Subscribe([this](engine::Vec3 at) { MissClick(at); }));
    }
    if (ProgressBar* strip = _progressBar.Get()) {
        Listen(strip->OnProgressFinished.Subscribe([this] { ProgressFinished(); }));
        Listen(strip->OnFinished.Subscribe([this] { Finished(); }));
    }
}

void GamePlayView::SetArt(BoardArt art) {
    // Stored before the completion is set, since that may resume a LoadLevel waiting for the art.
    _art = std::move(art);
    _artReady.TrySetResult();
}

engine::Task<engine::Status> GamePlayView::LoadLevel(LevelData resources, std::string levelInfo) {
    // The screen can go during either wait below, so members are touched again only after this
    // reference is checked.
    engine::Ref<GamePlayView> self(this);
    SetLevelName(levelInfo);
    if (!_artReady.IsDone()) co_await _artReady;
    ImageContainer* board = self ? _container.Get() : nullptr;
    if (!board) co_return engine::Error{"the screen has no board"};
    engine::Ref<ImageContainer> boardRef(board);
    engine::Status loaded = co_await board->Init(std::move(resources));
    if (!self || !boardRef) co_return engine::Error{"the board is gone"};
    // The count is known only after the board's Init. A failed load gives the strip 0 slots, and
    // the error still goes back to the caller.
    if (ProgressBar* strip = _progressBar.Get()) strip->Init(loaded ? board->PointsCount() : 0);
    SetProgressBar();
    co_return loaded;
}

void GamePlayView::Reset() {
    if (ProgressBar* strip = _progressBar.Get()) strip->Reset();
    if (ImageContainer* board = _container.Get()) board->Reset();
    // Finished flights have taken targets off the trail's queue, so a restart must queue the slots
    // again from the first.
    SetProgressBar();
    if (engine::Node* content = _missClickTimeContent.Get())
        ClearMissClickTimes(_missClickTimeText.Get(), *content);
}

void GamePlayView::UpdateTime(Time time) {
    if (engine::Text* text = _timerText.Get()) text->SetText(FormatCountdown(time));
}

void GamePlayView::SetFreezeMode(bool state) {
    if (ImageContainer* board = _container.Get()) board->SetFreezeMode(state);
    if (ProgressBar* strip = _progressBar.Get()) strip->SetFreezeMode(state);
    if (TrailController* trail = _trailController.Get()) trail->SetFreezeMode(state);
    if (engine::Text* text = _timerText.Get()) {
        engine::Tweens::Kill(*text);
        // Dimmed, yet still readable on the frost.
        engine::Tweens::Fade(*text, state ? 0.75f : 1.f, 0.4s);
    }
    if (engine::Image* frost = _frost.Get()) {
        engine::Tweens::Kill(*frost);
        // The frost must be active before it fades in, but goes inactive only once its fade-out
        // has ended, or it would vanish at once.
        if (state) frost->GetNode().SetActive(true);
        engine::Ref<engine::Node> node(&frost->GetNode());
        engine::Tweens::Fade(*frost, state ? 1.f : 0.f, 0.4s).OnComplete([node, state] {
            if (node && !state) node->SetActive(false);
        });
    }
    _frozen = state;
}

// One hint at a time: a second request while one shows does nothing, nor does a request with no
// hidden point left.
void GamePlayView::CreateHint() {
    ImageContainer* board = _container.Get();
    if (!board || board->IsHintEnabled()) return;
    if (Point* point = board->GetFirstHiddenPoint()) board->ShowHint(*point);
}

bool GamePlayView::IsHintEnabled() const {
    const ImageContainer* board = _container.Get();
    return board && board->IsHintEnabled();
}

void GamePlayView::DisableHint() {
    if (ImageContainer* board = _container.Get()) board->DisableHint();
}

void GamePlayView::CreateMissClick(engine::Vec3 position) {
    if (ImageContainer* board = _container.Get()) board->CreateMissClick({position.x, position.y});
}

void GamePlayView::ShowMissClickTime(Time time) {
    // The 0 given for a missing label is never used, because the spawn returns before any fade.
    engine::Text* source = _missClickTimeText.Get();
    // The copy fades back to the label's own strength before it goes.
    SpawnMissClickTime(source, _missClickTimeContent.Get(), time, source ? source->Alpha() : 0);
}

engine::Task<> GamePlayView::MoveTrail(engine::Ref<Point> point) {
    if (TrailController* trail = _trailController.Get()) co_await trail->MoveTrail(point);
}

void GamePlayView::CelebrateFind(Point& point) {
    PopFoundRings(point);
}

// The check runs as the view's own task, so the caller does not wait; the end of the level comes
// back through OnFinished and OnProgressFinished.
void GamePlayView::CheckProgress() {
    if (ProgressBar* strip = _progressBar.Get()) Tasks().Start(strip->Check(), "progress check");
}

// Call it after the strip's Init or Reset. Slots are queued in strip order, the order in which
// finds light them, and the trail takes its target from the front.
void GamePlayView::SetProgressBar() {
    TrailController* trail = _trailController.Get();
    ProgressBar* strip = _progressBar.Get();
    if (!trail) return;
    trail->Reset();
    if (!strip) return;
    for (const auto& slot : strip->Elements())
        if (slot) trail->Add(engine::Ref<engine::Node>(&slot->GetNode()));
}

void GamePlayView::SetLevelName(const std::string& name) {
    if (engine::Text* text = _levelName.Get()) text->SetText(name);
}

void GamePlayView::SetZoomInteraction(bool isInteraction) {
    if (ImageContainer* board = _container.Get()) board->SetZoomInteraction(isInteraction);
}

}  // namespace hm

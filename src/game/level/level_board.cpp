/*
 * Adapts GamePlayController to ILevelBoard, so that the level's controller depends only on the
 * interface. Calls pass straight down, while the constructor's subscriptions relay events back up
 * without their arguments. MakeLevelBoard chooses between this adapter and a maker installed in
 * the runtime's state.
 */
#include "game/level/level_board.h"

#include "engine/runtime/runtime.h"
#include "foundation/flow/view_root.h"
#include "game/board/game_play_controller.h"
#include "game/board/game_play_view.h"

namespace hm {

LevelBoard::LevelBoard(GamePlayView& view)
    : _view(&view), _controller(std::make_unique<GamePlayController>(view)) {
    GamePlayController& board = *_controller;
    // The found point, like the miss position below, is dropped: the interface's events carry no
    // data.
    _relays += board.OnPointClicked.Subscribe([this](Point&) { OnPointClicked.Raise(); });
    _relays += board.OnMissClick.Subscribe([this](engine::Vec3) { OnMissClick.Raise(); });
    _relays += board.OnLevelFinished.Subscribe([this] { OnLevelFinished.Raise(); });
    _relays += board.OnProgressFinished.Subscribe([this] { OnProgressFinished.Raise(); });
    _relays += board.OnTimeIsUp.Subscribe([this] { OnTimeIsUp.Raise(); });
    _relays += board.ZoomChanged.Subscribe([this] { ZoomChanged.Raise(); });
}

LevelBoard::~LevelBoard() = default;

engine::Task<engine::Status> LevelBoard::LoadLevel(const LevelData& data, std::string levelInfo) {
    co_return co_await _controller->LoadLevel(data, std::move(levelInfo));
}

// A view that is gone or has no container counts as zero points, which InitGamePlay treats as a
// level that cannot be played.
int LevelBoard::PointsCount() const {
    GamePlayView* view = _view.Get();
    ImageContainer* container = view ? view->Board() : nullptr;
    return container ? container->PointsCount() : 0;
}

void LevelBoard::StartTimer() {
    _controller->StartTimer();
}
void LevelBoard::StopTimer() {
    _controller->StopTimer();
}
void LevelBoard::AddTime(Time time) {
    _controller->AddTime(time);
}
void LevelBoard::SetFreezeMode(bool state) {
    _controller->SetFreezeMode(state);
}
void LevelBoard::SetZoomInteraction(bool isInteraction) {
    _controller->SetZoomInteraction(isInteraction);
}
bool LevelBoard::IsHintEnabled() const {
    return _controller->IsHintEnabled();
}
void LevelBoard::CreateHint() {
    _controller->CreateHint();
}
void LevelBoard::Reset() {
    _controller->Reset();
}
ILevelBoard::Time LevelBoard::GetTime() const {
    return std::chrono::duration_cast<Time>(_controller->GetTime());
}
bool LevelBoard::TimeIsOver() const {
    return _controller->TimeIsOver();
}

ILevelBoard::Time LevelBoard::LevelTime() const {
    const auto& rules = _controller->LevelTimeData();
    // Before the rules exist the limit reads as zero instead of failing.
    if (!rules) return Time::zero();
    return std::chrono::duration_cast<Time>(rules->LevelTime());
}

bool LevelBoard::IsWinAnimation() const {
    // Asked of the ProgressBar type, not of this board's own strip, so the answer is not tied to
    // one instance.
    return ProgressBar::IsWinAnimation();
}

void LevelBoard::OnDispose() {
    // Cut first, so nothing the controller raises while it is being disposed reaches the
    // listeners.
    _relays.Clear();
    _controller->OnDispose();
}

namespace {
struct BoardMakerState {
    LevelBoardMaker maker;
};
}  // namespace

std::unique_ptr<ILevelBoard> MakeLevelBoard(ViewRoot& root) {
    auto& state = engine::Runtime::Get().State<BoardMakerState>();
    // An installed maker has the final word: if it returns null, there is no fallback to the view,
    // and InitGamePlay reports a screen without a board.
    if (state.maker) return state.maker(root);
    GamePlayView* view = root.GetObject<GamePlayView>();
    if (!view) return nullptr;
    return std::make_unique<LevelBoard>(*view);
}

// Affects only boards made afterwards. An empty maker brings back the default adapter.
void UseLevelBoardMaker(LevelBoardMaker maker) {
    engine::Runtime::Get().State<BoardMakerState>().maker = std::move(maker);
}

}  // namespace hm

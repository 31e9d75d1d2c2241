// What the bonus game looks like: along the top the pause button, the level's name over the
// timer, and the counter of finds; below, the two pictures one above the other on a strip that
// travels across the whole width; over the board the countdown, and above everything the
// sparks that fly from a find to the counter.

#include <algorithm>

#include "daily/bonus_game/bonus_game_view.h"
#include "engine/async/scheduler.h"
#include "engine/ui/canvas.h"
#include "foundation/flow/view_root.h"
#include "game/board/board_layout.h"
#include "look/art.h"
#include "look/kit.h"

namespace hm::daily {

using engine::Node;
using engine::Vec2;
using look::Surface;
using look::TextStyle;

namespace {

constexpr float kHudHeight = 190;

void Place(Node& node, Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivot = {0.5f, 0.5f}) {
    node.Transform().Place(anchor, size, offset, pivot);
}

// The board's art, drawn for this screen's density, on the templates; the level waits for it.
engine::Task<> ApplyArt(engine::Ref<BonusGameView> view, engine::Ref<Node> templates) {
    co_await engine::NextFrame();  // the canvas has its scale by then
    if (!view) co_return;
    auto* canvas = view->GetNode().GetComponentInParent<engine::Canvas>();
    float density = canvas ? std::max(canvas->ScaleFactor(), 0.25f) : 1.f;
    BoardArt art = co_await BoardArt::Load(density);
    if (!view || !templates) co_return;
    ApplyMarkerArt(art, *templates);
    view->SetArt(std::move(art));
}

struct Hud {
    UIButton& pause;
    engine::Text& name;
    engine::Text& timer;
    engine::Text& counter;
    Node& counterIcon;
};

Hud BuildHud(Node& hud) {
    look::Backdrop(hud, Surface::PaperShade);
    UIButton& pause = look::IconButton(hud, "Pause", "icon_pause", 130);
    Place(pause.GetNode(), {0, 0.5f}, {130, 130}, {100, 4});

    engine::Text& name = look::Value(hud, "LevelName", "", TextStyle::Caption, Surface::PaperShade);
    Place(name.GetNode(), {0.5f, 0.5f}, {420, 56}, {-40, 44});
    engine::Text& timer =
        look::Value(hud, "Timer", "01:10", TextStyle::Number, Surface::PaperShade);
    Place(timer.GetNode(), {0.5f, 0.5f}, {420, 90}, {-40, -26});
    timer.SetFontSize(80);

    look::BadgeParts counter = look::Badge(hud, "Counter", "icon_star", "0/15");
    Place(counter.node, {1, 0.5f}, {320, 110}, {-200, 0});
    Node* icon = counter.node.Child(counter.node.ChildCount() - 1);
    return {pause, name, timer, counter.value, icon ? *icon : counter.node};
}

// The countdown over the board: a dim that holds taps, and a round card with the title and
// the number.
BonusGameTimerView& BuildCountdown(Node& board) {
    const look::Theme& theme = look::CurrentTheme();
    Node& overlay = board.AddChild("Countdown");
    overlay.Transform().Stretch();
    overlay.AddComponent<engine::Image>().SetColor(theme.palette.ink.WithAlpha(0.35f));
    auto& group = overlay.AddComponent<engine::CanvasGroup>();
    Node& card = look::Panel(overlay, "Card", {620, 520});
    Place(card, {0.5f, 0.5f}, {620, 520}, {0, 0});
    engine::Text& title = look::Label(card, "daily_bonus_level", TextStyle::Heading);
    Place(title.GetNode(), {0.5f, 1}, {560, 110}, {0, -90});
    engine::Text& number = look::Value(card, "Number", "3", TextStyle::Number);
    Place(number.GetNode(), {0.5f, 0.5f}, {400, 300}, {0, -50});
    number.SetFontSize(260);
    number.SetColor(theme.palette.coralDark);
    auto& view = overlay.AddComponent<BonusGameTimerView>();
    view._title = &title;
    view._label = &number;
    view._canvasGroup = &group;
    return view;
}

void BuildScene(engine::Scene& scene) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    Node& canvas = look::CanvasRoot(scene, "BonusGameCanvas");
    look::Backdrop(canvas);
    Node& root = look::SafeArea(canvas);

    Node& hudNode = root.AddChild("Hud");
    hudNode.Transform().SetAnchors({0, 1}, {1, 1});
    hudNode.Transform().SetPivot({0.5f, 1});
    hudNode.Transform().SetSizeDelta({0, kHudHeight});
    hudNode.Transform().SetAnchoredPosition({0, 0});
    Hud hud = BuildHud(hudNode);
    auto& uiView = hudNode.AddComponent<BonusGameUIView>();
    uiView.pauseButton = &hud.pause;

    // The board's area: the whole width, so the strip crosses the screen from edge to edge.
    Node& area = root.AddChild("BonusGameView");
    area.Transform().Stretch(0, 0, 0, kHudHeight);
    BoardTemplates marks = AddBoardTemplates(area);

    Node& strip = area.AddChild("Strip");
    Place(strip, {0.5f, 0.5f}, {100, 100}, {0, 0}, {0, 0.5f});
    BoardPicture up = AddBoardPicture(strip, "Up", false);
    BoardPicture down = AddBoardPicture(strip, "Down", false);
    up.zoom->syncingRect = down.zoom;
    down.zoom->syncingRect = up.zoom;
    // Misses mark the place on the picture, so they travel with it.
    Node& misses = strip.AddChild("Misses");
    misses.Transform().Stretch();

    auto& board = strip.AddComponent<BonusGameImageContainer>();
    board.canvas = &misses;
    board.pointTemplate = &marks.point;
    board.missClickTemplate = &marks.miss;
    board.UpRect = up.zoom;
    board.DownRect = down.zoom;

    auto& fitter = area.AddComponent<BonusBoardFitter>();
    fitter.strip = &strip;
    fitter.up = up.frame;
    fitter.down = down.frame;

    BonusGameTimerView& countdown = BuildCountdown(area);

    // Hidden: the template of a penalty text, which this game never takes.
    Node& penalties = hudNode.AddChild("Penalties");
    Place(penalties, {0.5f, 0.5f}, {140, 80}, {200, 0});
    engine::Text& penalty = look::Value(penalties, "Penalty", "", TextStyle::Number);
    penalty.GetNode().SetActive(false);

    // Above everything, so that a spark flies over the header to the counter.
    Node& trailNode = root.AddChild("Trails");
    trailNode.Transform().Stretch();
    auto& trails = trailNode.AddComponent<BonusTrailController>();
    trails.TrailTemplate = &marks.trail;
    trails.Target = &hud.counterIcon;

    auto& view = area.AddComponent<BonusGameView>();
    view._levelName = &hud.name;
    view._timerText = &hud.timer;
    view._missClickTimeText = &penalty;
    view._missClickTimeContent = &penalties;
    view._trailController = &trails;
    view._progressBar = &hud.counter.GetNode().AddComponent<BonusGameProgressBar>();
    view._progressBar->_label = &hud.counter;
    view._container = &board;
    view._bonusGameTimerView = &countdown;
    view._upFrame = up.frame;
    view.Tasks().Start(ApplyArt(&view, &marks.templates), "bonus board art");

    // Last, so that it finds both views.
    canvas.AddComponent<ViewRoot>();
}

}  // namespace

void BonusBoardFitter::LateUpdate() {
    if (GetNode().Transform().Size() != _fittedFor) Fit();
}

void BonusBoardFitter::Fit() {
    Vec2 area = GetNode().Transform().Size();
    _fittedFor = area;
    float height = std::max(0.f, (area.y - gap * 3) / 2);
    float width = height * aspect;
    if (Node* node = strip.Get()) {
        engine::RectTransform& rect = node->Transform();
        rect.SetSizeDelta({width, height * 2 + gap});
    }
    if (Node* node = up.Get()) Place(*node, {0.5f, 1}, {width, height}, {0, 0}, {0.5f, 1});
    if (Node* node = down.Get()) Place(*node, {0.5f, 0}, {width, height}, {0, 0}, {0.5f, 0});
}

void BuildBonusGameScene(engine::Scene& scene) {
    BuildScene(scene);
}

void RegisterBonusGameScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(BonusGameSceneName), BuildBonusGameScene);
}

}  // namespace hm::daily

#include "game/level/game_scene.h"

#include "engine/ui/canvas_group.h"
#include "foundation/flow/view_root.h"
#include "game/board/board_layout.h"
#include "game/level/game_module.h"
#include "game/level/level_buttons.h"
#include "game/level/level_popups.h"
#include "game/level/ui_view.h"
#include "game/results/win_popups.h"
#include "look/art.h"
#include "look/kit.h"
#include "look/parts.h"

namespace hm {

using look::ArtImage;
using look::Surface;
using look::TextStyle;

namespace {

constexpr float kHudHeight = 190;
// The banner is 50 density points high; on the design canvas that is at most this much on the
// narrowest phones, so the band holds it on every screen.
constexpr float kBannerHeight = 150;

// A band across the top of the parent, `height` high.
engine::Node& TopBand(engine::Node& parent, std::string name, float height) {
    engine::Node& node = parent.AddChild(std::move(name));
    engine::RectTransform& rect = node.Transform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});
    return node;
}

// Centred on the point `offset` away from the anchor.
void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    node.Transform().Place(anchor, size, offset, {0.5f, 0.5f});
}

// A small counter pill over a button's lower right corner; it only shows, so a tap on it is a
// tap on the button.
struct Pill {
    engine::Node& node;
    engine::Text& value;
};
Pill AddPill(engine::Node& button, std::string name, std::string_view icon, float width) {
    const look::Theme& theme = look::CurrentTheme();
    engine::Node& node = button.AddChild(std::move(name));
    Place(node, {1, 0}, {width, 62}, {-width / 2 + 24, 20});
    auto& fill = node.AddComponent<engine::Image>();
    fill.SetColor(theme.Fill(Surface::Teal));
    fill.SetRaycastTarget(false);
    ArtImage& symbol = look::Icon(node, icon, 50);
    Place(symbol.GetNode(), {0, 0.5f}, {50, 50}, {31, 0});
    symbol.SetRaycastTarget(false);
    engine::Text& value = look::Value(node, "Value", "", TextStyle::Number, Surface::Teal);
    value.GetNode().Transform().Stretch(58, 0, 8, 0);
    value.SetFontSize(44);
    value.SetRaycastTarget(false);
    return {node, value};
}

// The booster's button on the theme's main face with the booster's icon, and the stock count
// or, for an empty stock, the coin price on a pill over its corner.
template <typename TButton>
TButton& BoosterButton(engine::Node& hud, std::string name, std::string_view icon, float x) {
    constexpr engine::Vec2 kSize{230, 140};
    engine::Node& node = hud.AddChild(std::move(name));
    Place(node, {0, 0.5f}, kSize, {x, 6});
    auto& button = FaceButton<TButton>(node, kSize, ButtonFaceArt::Main);
    engine::Node& content = *node.Find("Content");
    Place(look::Icon(content, icon, 80).GetNode(), {0.5f, 0.5f}, {80, 80}, {-40, 12});

    Pill cost = AddPill(node, "Cost", "icon_coin", 130);
    button.costPanel = &cost.node;
    button.costText = &cost.value;
    Pill count = AddPill(node, "Count", icon, 110);
    button.countPanel = &count.node;
    button.countText = &count.value;
    return button;
}

void BuildHud(engine::Node& hud) {
    look::Backdrop(hud, Surface::PaperShade);
    auto& view = hud.AddComponent<UIView>();
    UIButton& pause = look::IconButton(hud, "Pause", "icon_pause", 130);
    Place(pause.GetNode(), {0, 0.5f}, {130, 130}, {100, 4});
    view.pauseButton = &pause;
    view.hintButton = &BoosterButton<HintButton>(hud, "Hint", "icon_hint", 330);
    view.freezeButton = &BoosterButton<FreezeButton>(hud, "Freeze", "icon_freeze", 590);
    view.freezeButton->GetNode().AddComponent<engine::CanvasGroup>();

    look::BadgeParts coins = look::Badge(hud, "Coins", "icon_coin", "0");
    Place(coins.node, {1, 0.5f}, {300, 110}, {-190, 0});
    auto& counter = coins.node.AddComponent<CoinPanelButton>();
    counter.counter = &coins.value;
    ArtImage& plus = look::Icon(coins.node, "icon_plus", 56);
    Place(plus.GetNode(), {1, 0.5f}, {56, 56}, {-38, 0});
    plus.SetRaycastTarget(false);
    counter.plusIcon = &plus.GetNode();
    view.coinPanel = &counter;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    engine::Node& canvas = look::CanvasRoot(scene, "GameCanvas");
    look::Backdrop(canvas);
    engine::Node& root = look::SafeArea(canvas);

    engine::Node& hud = TopBand(root, "Hud", kHudHeight);
    BuildHud(hud);

    engine::Node& board = root.AddChild("Board");
    // Between the HUD and the banner's band: the board's own layout fits the pictures in.
    board.Transform().Stretch(0, kBannerHeight, 0, kHudHeight);
    BuildBoard(board);

    engine::Node& banner = root.AddChild("BannerSpace");
    banner.Transform().SetAnchors({0, 0}, {1, 0});
    banner.Transform().SetPivot({0.5f, 0});
    banner.Transform().SetSizeDelta({0, kBannerHeight});

    // Last, so that it finds every view the board's layout has added.
    canvas.AddComponent<ViewRoot>();
}

void RegisterGameScene(engine::SceneManager& scenes) {
    scenes.Register(kGameSceneName, [](engine::Scene& scene) { BuildGameScene(scene); });
}

std::vector<ViewSource> BuildLevelPopups(engine::Node& templates) {
    std::vector<ViewSource> popups;
    for (engine::Node* layout :
         {&BuildPausePopup(templates), &BuildTimeIsUpPopup(templates),
          &BuildLevelCompletePopup(templates), &BuildStageCompletePopup(templates)})
        popups.push_back({layout, {}, {}});
    return popups;
}

}  // namespace hm

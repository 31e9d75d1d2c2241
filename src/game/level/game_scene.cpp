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
using look::ButtonRole;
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

void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    node.Transform().Place(anchor, size, offset);
}

// The booster's button on the theme's main face, built here because the level's booster
// buttons are buttons of their own kind: its icon and name, with the stock count or, for an
// empty stock, the coin price on a pill over its lower corner.
template <typename TButton>
TButton& BoosterButton(engine::Node& hud, std::string name, std::string_view label,
                       std::string_view icon, float x) {
    constexpr engine::Vec2 kSize{290, 150};
    engine::Node& node = hud.AddChild(std::move(name));
    Place(node, {0.5f, 0.5f}, kSize, {x, 0});
    auto& button = FaceButton<TButton>(node, kSize, ButtonFaceArt::Main);
    engine::Node& content = *node.Find("Content");
    look::Icon(content, icon, 60).GetNode().Transform().Place({0.5f, 1}, {60, 60}, {0, -30});
    engine::Text& caption = look::Label(content, label, TextStyle::Caption, Surface::Coral);
    caption.GetNode().Transform().Place({0.5f, 0}, {kSize.x - 60, 44}, {0, 20});

    look::BadgeParts cost = look::Badge(node, "Cost", "icon_coin", "");
    Place(cost.node, {1, 0}, {170, 70}, {-10, 0});
    button.costPanel = &cost.node;
    button.costText = &cost.value;
    look::BadgeParts count = look::Badge(node, "Count", icon, "");
    Place(count.node, {1, 0}, {150, 70}, {0, 0});
    button.countPanel = &count.node;
    button.countText = &count.value;
    // The pills only show: a tap on them is a tap on the button.
    for (engine::Node* pill : {&cost.node, &count.node})
        for (engine::Graphic* graphic : pill->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetRaycastTarget(false);
    return button;
}

void BuildHud(engine::Node& hud) {
    look::Backdrop(hud, Surface::PaperShade);
    auto& view = hud.AddComponent<UIView>();
    UIButton& pause = look::IconButton(hud, "Pause", "icon_pause", 130);
    Place(pause.GetNode(), {0, 0.5f}, {130, 130}, {95, 0});
    view.pauseButton = &pause;
    view.hintButton = &BoosterButton<HintButton>(hud, "Hint", "button_hint", "icon_hint", -225);
    view.freezeButton =
        &BoosterButton<FreezeButton>(hud, "Freeze", "button_freeze", "icon_freeze", 85);
    view.freezeButton->GetNode().AddComponent<engine::CanvasGroup>();

    look::BadgeParts coins = look::Badge(hud, "Coins", "icon_coin", "0");
    Place(coins.node, {1, 0.5f}, {230, 100}, {-140, 0});
    auto& counter = coins.node.AddComponent<CoinPanelButton>();
    counter.counter = &coins.value;
    ArtImage& plus = look::Icon(coins.node, "icon_plus", 56);
    Place(plus.GetNode(), {1, 1}, {56, 56}, {-6, -6});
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

#include "game/level/game_scene.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "foundation/flow/view_root.h"
#include "game/level/level_kit.h"
#include "game/level/ui_view.h"

namespace hm {

using namespace kit::colors;

namespace {

constexpr float kHudHeight = 210;
constexpr float kStripHeight = 100;
constexpr float kBannerHeight = 160;

// A band across the screen, `top` below its top edge and `height` high.
engine::Node& Band(engine::Node& parent, std::string name, float top, float height) {
    engine::Node& node = parent.AddChild(std::move(name));
    engine::RectTransform& rect = node.Transform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
    return node;
}

template <typename TButton>
TButton& BoosterButton(engine::Node& hud, std::string name, const std::string& text,
                       engine::Vec2 position) {
    engine::Image& face = kit::Card(hud, std::move(name), kTeal, {170, 160}, position);
    auto& button = face.GetNode().AddComponent<TButton>();
    kit::Label(face.GetNode(), "Label", text, 40, kWhite, {160, 60}, {0, 30});
    engine::Image& cost = kit::Card(face.GetNode(), "Cost", kGold, {130, 60}, {0, -40});
    cost.SetRaycastTarget(false);
    button.costPanel = &cost.GetNode();
    button.costText = &kit::Label(cost.GetNode(), "Price", "", 40, kInk, {120, 56});
    engine::Image& count = kit::Card(face.GetNode(), "Count", kPaper, {90, 60}, {0, -40});
    count.SetRaycastTarget(false);
    button.countPanel = &count.GetNode();
    button.countText = &kit::Label(count.GetNode(), "Number", "", 40, kInk, {80, 56});
    return button;
}

UIView& BuildHud(engine::Node& hud) {
    kit::Card(hud, "Bar", kPaperShade, {1080, kHudHeight}).GetNode().Transform().Stretch();
    auto& view = hud.AddComponent<UIView>();
    view.pauseButton = &kit::Button(hud, "Pause", "II", kTeal, {150, 150}, {-450, 0});
    view.hintButton = &BoosterButton<HintButton>(hud, "Hint", kit::Text("button_hint"), {-275, 0});
    view.freezeButton =
        &BoosterButton<FreezeButton>(hud, "Freeze", kit::Text("button_freeze"), {255, 0});
    view.freezeButton->GetNode().AddComponent<engine::CanvasGroup>();

    engine::Image& coins = kit::Card(hud, "Coins", kGold, {190, 130}, {435, 0});
    auto& counter = coins.GetNode().AddComponent<CoinCounter>();
    counter.counter = &kit::Label(coins.GetNode(), "Counter", "0", 52, kInk, {130, 110}, {-20, 0});
    engine::Image& plus = kit::Card(coins.GetNode(), "Plus", kCoral, {50, 50}, {70, 35});
    plus.SetRaycastTarget(false);
    kit::Label(plus.GetNode(), "Sign", "+", 40, kInk, {50, 50});
    counter.plusIcon = &plus.GetNode();
    view.coinPanel = &counter;
    return view;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const BoardBuilder& buildBoard) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    engine::Node& root = scene.CreateRoot("GameCanvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    kit::Card(root, "Paper", kPaper, {1080, 1920}).GetNode().Transform().Stretch();

    engine::Node& hud = Band(root, "Hud", 0, kHudHeight);
    BuildHud(hud);
    engine::Node& timer = hud.AddChild("Timer");
    timer.Transform().Place({0.5f, 0.5f}, {300, 150}, {-10, 0});

    engine::Node& strip = Band(root, "Strip", kHudHeight, kStripHeight);
    engine::Node& board = root.AddChild("Board");
    // Between the strip and the banner's space: the board's layout fits the two pictures in.
    board.Transform().Stretch(0, kBannerHeight, 0, kHudHeight + kStripHeight);
    engine::Node& banner = root.AddChild("BannerSpace");
    banner.Transform().SetAnchors({0, 0}, {1, 0});
    banner.Transform().SetPivot({0.5f, 0});
    banner.Transform().SetSizeDelta({0, kBannerHeight});

    if (buildBoard) buildBoard(GameSceneAreas{root, board, strip, timer});
    // Last, so that it finds every view the board's layout has added.
    root.AddComponent<ViewRoot>();
}

}  // namespace hm

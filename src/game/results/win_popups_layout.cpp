/*
 * Builds the node trees of the two win popups and hands the popup components references to the
 * nodes they drive later. Each public builder adds a full-screen root under the given parent, puts
 * the popup component on it, adds a paper panel, and lets the shared helpers fill the
 * WinPopupParts fields before adding its own pieces. Layering comes from sibling order, later
 * children being drawn over earlier ones, so the order of the calls is part of the layout.
 */
#include "engine/runtime/runtime.h"
#include "game/level/level_kit.h"
#include "game/results/win_popups.h"

namespace hm {

using namespace kit::colors;

namespace {

// The parts both popups share, laid out the same way.
void BuildScene(engine::Node& root, WinPopupParts& parts, engine::Node& panel) {
    // The panel already exists when this runs, so the rays would be drawn over it; index 0 moves
    // them behind it. With raycasts off they take no presses.
    engine::Image& rays = kit::Card(root, "Rays", kGold, {1300, 1300}, {0, 420});
    rays.SetAlpha(0.18f);
    rays.SetRaycastTarget(false);
    rays.GetNode().SetSiblingIndex(0);
    parts.rays = &rays.GetNode();

    parts.header = &kit::Label(panel, "Header", "", 72, kTeal, {620, 120}, {0, 660});
    // An empty holder, 880 by 568 units, which the popup fills with its copy of the pictures on
    // opening.
    engine::Node& sketch = panel.AddChild("Sketch");
    sketch.Transform().Place({0.5f, 0.5f}, {880, 1136 * 0.5f}, {0, 260});
    parts.levelSketchParent = &sketch;

    parts.continueButton = &kit::Button(panel, "Continue", kit::Text("button_continue"), kCoral,
                                        {720, 150}, {0, -330});
    parts.homeButton =
        &kit::Button(panel, "Home", kit::Text("button_home"), kTeal, {340, 130}, {-190, -500});
    parts.shopButton =
        &kit::Button(panel, "Shop", kit::Text("button_shop"), kGold, {340, 130}, {190, -500});
    parts.moreGamesButton = &kit::Button(panel, "MoreGames", kit::Text("button_more_games"), kTeal,
                                         {720, 120}, {0, -650});

    // The counter's label is shifted 20 units left to leave room for the plus sign at the card's
    // upper right. The plus ignores raycasts, so a press on it still lands on the card.
    engine::Image& coins = kit::Card(panel, "Coins", kGold, {200, 120}, {350, 660});
    auto& counter = coins.GetNode().AddComponent<CoinCounter>();
    counter.counter = &kit::Label(coins.GetNode(), "Counter", "0", 52, kInk, {140, 100}, {-20, 0});
    engine::Image& plus = kit::Card(coins.GetNode(), "Plus", kCoral, {50, 50}, {75, 35});
    plus.SetRaycastTarget(false);
    kit::Label(plus.GetNode(), "Sign", "+", 40, kInk, {50, 50});
    counter.plusIcon = &plus.GetNode();
    parts.coinPanelButton = &counter;
}

// The strip's bar and its counter.
engine::Node& BuildStrip(engine::Node& panel, WinPopupParts& parts) {
    engine::Image& track = kit::Card(panel, "Strip", kGrey, {760, 80}, {0, -120});
    track.SetRaycastTarget(false);
    // A filled image shows only a share of its width: at a fill of 2/3 about 507 of the 760 units
    // are drawn. It starts empty, and the counter is added after it so that the digits stay on
    // top.
    engine::Image& bar = kit::Card(track.GetNode(), "Bar", kGold, {760, 80});
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    parts.bonusProgressScale = &bar;
    parts.bonusProgressText = &kit::Label(track.GetNode(), "Counter", "", 48, kInk, {300, 70});
    return track.GetNode();
}

// The button is returned rather than stored, because the callers give it different parents. The
// marker's centre at 85, 45 makes it stick out 5 units past the card's top and right edges.
QuestButton& AddQuestButton(engine::Node& parent, engine::Vec2 position) {
    engine::Node& node = kit::Card(parent, "Quests", kTeal, {200, 120}, position).GetNode();
    auto& button = node.AddComponent<QuestButton>();
    kit::Label(node, "Label", kit::Text("button_quests"), 44, kWhite, {180, 100});
    engine::Image& marker = kit::Card(node, "Marker", kCoral, {40, 40}, {85, 45});
    marker.SetRaycastTarget(false);
    button.blinkMarker = &marker.GetNode();
    return button;
}

}  // namespace

engine::Node& BuildLevelCompletePopup(engine::Node& parent) {
    // The batch lives until the function returns, so it spans both adding the component and
    // filling in its references, which comes afterwards.
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("LevelCompletePopup");
    kit::TakeWholeScreen(root);
    auto& popup = root.AddComponent<LevelCompletePopup>();
    engine::Node& panel = kit::Card(root, "Panel", kPaper, {980, 1560}, {0, -40}).GetNode();
    BuildScene(root, popup, panel);
    popup.bonusProgressPanel = &BuildStrip(panel, popup);

    // The tutorial's dimmer covers everything but the quest button, which lies above it.
    engine::Image& dim = kit::Card(root, "TutorBlocker", kInk, {1080, 1920});
    dim.GetNode().Transform().Stretch();
    dim.SetAlpha(0.6f);
    // Fully transparent and not blocking raycasts, so the buttons beneath it work until the
    // tutorial raises it.
    auto& group = dim.GetNode().AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    popup.dailyQuestTutorBlocker = &group;
    // Parented to the root and added after the dimmer, which keeps it visible and pressable during
    // the tutorial. Moving it into the panel would put it under the dimmer.
    popup.dailyQuestButton = &AddQuestButton(root, {-350, 620});
    engine::Node& bubble = kit::Card(root, "TutorBubble", kPaper, {640, 200}, {0, 420}).GetNode();
    kit::Label(bubble, "Text", kit::Text("texts_quest_tutor"), 48, kInk, {600, 180});
    bubble.SetActive(false);
    popup.dailyQuestTutorBubble = &bubble;

    // Added last, so once active it covers everything, the quest button included.
    engine::Node& upper = root.AddChild("UpperBlocker");
    kit::TakeWholeScreen(upper);
    upper.SetActive(false);
    popup.upperBlocker = &upper;
    return root;
}

engine::Node& BuildStageCompletePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("StageCompletePopup");
    kit::TakeWholeScreen(root);
    auto& popup = root.AddComponent<StageCompletePopup>();
    engine::Node& panel = kit::Card(root, "Panel", kPaper, {980, 1560}, {0, -40}).GetNode();
    BuildScene(root, popup, panel);
    // The returned track is dropped: this popup has no field for it and uses only the bar and
    // counter.
    BuildStrip(panel, popup);
    popup.continueButtonLabel =
        popup.continueButton->GetNode().Find("Label")
            ? popup.continueButton->GetNode().Find("Label")->GetComponent<engine::Text>()
            : nullptr;
    // A child of the continue button, from 265 to 335 of its 360-unit half width. Presses on the
    // icon pass through to the button.
    engine::Image& ad =
        kit::Card(popup.continueButton->GetNode(), "AdIcon", kGold, {70, 70}, {300, 0});
    ad.SetRaycastTarget(false);
    popup.continueButtonAdIcon = &ad.GetNode();
    // There is no dimmer here, so the button sits in the panel. The panel is 40 units down, so 660
    // here matches the 620 used under the root in the other popup.
    popup.dailyQuestButton = &AddQuestButton(panel, {-350, 660});
    return root;
}

}  // namespace hm

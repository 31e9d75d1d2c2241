#include "engine/runtime/runtime.h"
#include "game/level/level_buttons.h"
#include "game/results/win_popups.h"
#include "look/kit.h"

namespace hm {

using look::ButtonRole;
using look::Surface;
using look::TextStyle;

namespace {

constexpr engine::Vec2 kPanelSize{980, 1600};

void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    node.Transform().Place(anchor, size, offset);
}

engine::Node& Root(engine::Node& parent, std::string name) {
    engine::Node& root = parent.AddChild(std::move(name));
    root.Transform().Stretch();
    // A win popup takes every tap: none may reach the finished level below.
    root.AddComponent<look::InputCatcher>();
    return root;
}

CoinPanelButton& Coins(engine::Node& parent, engine::Vec2 at) {
    look::BadgeParts coins = look::Badge(parent, "Coins", "icon_coin", "0");
    Place(coins.node, {0.5f, 0.5f}, {260, 100}, at);
    auto& counter = coins.node.AddComponent<CoinPanelButton>();
    counter.counter = &coins.value;
    look::ArtImage& plus = look::Icon(coins.node, "icon_plus", 52);
    Place(plus.GetNode(), {1, 1}, {52, 52}, {-4, -4});
    plus.SetRaycastTarget(false);
    counter.plusIcon = &plus.GetNode();
    return counter;
}

DailyQuestButton& QuestButton(engine::Node& parent, engine::Vec2 at) {
    engine::Node& node = parent.AddChild("Quests");
    Place(node, {0.5f, 0.5f}, {140, 140}, at);
    auto& button = FaceButton<DailyQuestButton>(node, {140, 140}, ButtonFaceArt::Round);
    engine::Node& content = *node.Find("Content");
    Place(look::Icon(content, "icon_quest", 76).GetNode(), {0.5f, 0.5f}, {76, 76}, {});
    look::ArtImage& marker = look::Icon(node, "dot_active", 44);
    Place(marker.GetNode(), {1, 1}, {44, 44}, {-10, -10});
    marker.SetRaycastTarget(false);
    button.blink = &marker.GetNode();
    return button;
}

// The parts both popups share, laid out the same way: the rays behind the panel, the header,
// the copy of the pictures, the buttons and the coins.
engine::Node& BuildScene(engine::Node& root, WinPopupParts& parts) {
    look::ArtImage& rays = look::Icon(root, "ray_burst", 1400);
    Place(rays.GetNode(), {0.5f, 0.5f}, {1400, 1400}, {0, 430});
    rays.SetAlpha(0.35f);
    rays.SetRaycastTarget(false);
    parts.rays = &rays.GetNode();

    engine::Node& panel = look::Panel(root, "Panel", kPanelSize);
    Place(panel, {0.5f, 0.5f}, kPanelSize, {0, -20});

    engine::Text& header = look::Value(panel, "Header", "", TextStyle::Heading);
    Place(header.GetNode(), {0.5f, 1}, {860, 110}, {0, -150});
    parts.header = &header;
    parts.coinPanelButton = &Coins(panel, {320, 715});

    engine::Node& sketch = panel.AddChild("Sketch");
    // The copy of the lower picture, at the pictures' proportions.
    Place(sketch, {0.5f, 1}, {830, 540}, {0, -280});
    parts.levelSketchParent = &sketch;

    engine::Node& buttons = look::Column(panel, "Buttons");
    buttons.Transform().Stretch(60, 60, 60, 970);
    parts.continueButton = &look::Button(
        buttons, "Continue", {.label = "button_continue", .icon = "icon_play", .height = 150});
    engine::Node& pair = look::Row(buttons, "Pair");
    parts.homeButton = &look::Button(
        pair, "Home", {.role = ButtonRole::Secondary, .label = "button_home", .icon = "icon_home"});
    parts.shopButton = &look::Button(
        pair, "Shop", {.role = ButtonRole::Secondary, .label = "button_shop", .icon = "icon_shop"});
    parts.moreGamesButton = &look::Button(
        buttons, "MoreGames",
        {.role = ButtonRole::Secondary, .label = "button_more_games", .icon = "icon_more_games"});
    return panel;
}

// The strip's bar and its counter, between the copy of the picture and the buttons.
engine::Node& BuildStrip(engine::Node& panel, WinPopupParts& parts) {
    const look::Theme& theme = look::CurrentTheme();
    engine::Node& track = panel.AddChild("Strip");
    Place(track, {0.5f, 1}, {760, 70}, {0, -860});
    auto& back = track.AddComponent<engine::Image>();
    back.SetColor(theme.Fill(Surface::Grey));
    back.SetRaycastTarget(false);
    engine::Node& fill = track.AddChild("Bar");
    fill.Transform().Stretch();
    auto& bar = fill.AddComponent<engine::Image>();
    bar.SetColor(theme.Fill(Surface::Gold));
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    bar.SetRaycastTarget(false);
    parts.bonusProgressScale = &bar;
    // Ink: white fails the contrast on gold.
    engine::Text& counter = look::Value(track, "Counter", "", TextStyle::Number, Surface::Gold);
    counter.GetNode().Transform().Stretch();
    parts.bonusProgressText = &counter;
    look::ArtImage& chest = look::Icon(track, "icon_chest_closed", 110);
    Place(chest.GetNode(), {1, 0.5f}, {110, 110}, {20, 0});
    return track;
}

}  // namespace

engine::Node& BuildLevelCompletePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = Root(parent, "LevelCompletePopup");
    auto& popup = root.AddComponent<LevelCompletePopup>();
    engine::Node& panel = BuildScene(root, popup);
    popup.bonusProgressPanel = &BuildStrip(panel, popup);

    // The tutorial's dimmer covers everything but the quest button, which lies above it.
    engine::Node& dim = root.AddChild("TutorBlocker");
    dim.Transform().Stretch();
    auto& shade = dim.AddComponent<engine::Image>();
    shade.SetColor(look::CurrentTheme().palette.ink);
    shade.SetAlpha(0.6f);
    auto& group = dim.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    popup.dailyQuestTutorBlocker = &group;
    popup.dailyQuestButton = &QuestButton(root, {-360, 695});
    engine::Node& bubble = look::Panel(root, "TutorBubble", {640, 220});
    Place(bubble, {0.5f, 0.5f}, {640, 220}, {-60, 480});
    engine::Text& tip = look::Label(bubble, "texts_quest_tutor");
    tip.GetNode().Transform().Stretch(30, 30, 30, 30);
    bubble.SetActive(false);
    popup.dailyQuestTutorBubble = &bubble;

    engine::Node& upper = root.AddChild("UpperBlocker");
    upper.Transform().Stretch();
    upper.AddComponent<look::InputCatcher>();
    upper.SetActive(false);
    popup.upperBlocker = &upper;
    return root;
}

engine::Node& BuildStageCompletePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = Root(parent, "StageCompletePopup");
    auto& popup = root.AddComponent<StageCompletePopup>();
    engine::Node& panel = BuildScene(root, popup);
    BuildStrip(panel, popup);
    engine::Node& content = *popup.continueButton->GetNode().Find("Content");
    for (engine::Text* text : content.GetComponentsInChildren<engine::Text>(true))
        popup.continueButtonLabel = text;
    look::ArtImage& ad = look::Icon(content, "icon_video_ad", 64);
    ad.SetRaycastTarget(false);
    popup.continueButtonAdIcon = &ad.GetNode();
    popup.dailyQuestButton = &QuestButton(panel, {-360, 715});
    return root;
}

}  // namespace hm

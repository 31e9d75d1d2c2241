/*
 * Builds the event's scene, step button and popups as node trees in code. Each builder creates its
 * nodes, then stores pointers to the parts a component must reach in that component's fields, so a
 * new part has to be wired as well as built. RegisterEventScreen hands the builders over under
 * names and must run before EventMainModule::Load, which looks up the scene and makes the popups
 * by name.
 */
#include "meta/event/event_layout.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "foundation/lifecycle/settings_assets.h"
#include "foundation/lifecycle/templates.h"
#include "look/kit.h"
#include "look/theme.h"
#include "meta/event/event_screen.h"

namespace hm {

using look::ButtonRole;

namespace {

constexpr float kStepSize = 220;

// Adds StarsPerStep icons to a row and keeps pointers to them in the order added. The step button
// uses it at size 60, the level-finished popup at 110.
StarController& Stars(engine::Node& parent, std::string name, float size) {
    engine::Node& row = look::Row(parent, std::move(name), 8);
    auto& stars = row.AddComponent<StarController>();
    for (int i = 0; i < StepLadder::StarsPerStep; ++i) {
        stars.stars.emplace_back(&look::Icon(row, "icon_star", size));
    }
    return stars;
}

}  // namespace

// The lock, flare and stars are built for each button whatever the step's state; StepButton gets
// pointers to them, and nothing here picks a state.
engine::Node& BuildStepButton(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& node = parent.AddChild("Step");
    node.Transform().SetSizeDelta({kStepSize, kStepSize});
    engine::Node& flare = node.AddChild("Flare");
    // 220 * 1.8 gives a square of 396, so the glow reaches 88 beyond the button on each side.
    flare.Transform().Place({0.5f, 0.5f}, {kStepSize * 1.8f, kStepSize * 1.8f});
    flare.AddComponent<look::ArtImage>().SetArt("glow");
    auto& image = node.AddComponent<look::ArtImage>();
    image.SetArt("round_button_pressed");
    auto& button = node.AddComponent<StepButton>();
    button.flare = &flare;
    engine::Node& number = node.AddChild("Number");
    number.Transform().Stretch();
    button.text = &look::Value(number, "Text", "1", look::TextStyle::Heading);
    button.text->GetNode().Transform().Stretch();
    engine::Node& lock = node.AddChild("Lock");
    lock.Transform().Stretch();
    look::Icon(lock, "icon_lock", 90).GetNode().Transform().Place({0.5f, 0.5f}, {90, 90});
    button.lockIcon = &lock;
    engine::Node& stars = node.AddChild("StarsHolder");
    stars.Transform().Place({0.5f, 0.f}, {kStepSize, 70}, {0, -20});
    button.starController = &Stars(stars, "Stars", 60);
    return node;
}

// Builds no step buttons: EventPageView gets the empty list node as its levelsContainer.
// EventMainModuleController finds EventPageView and EventUIView through the ViewRoot, so both must
// stay below the canvas root.
void BuildEventScene(engine::Scene& scene) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    const look::Theme& theme = look::CurrentTheme();
    engine::Node& root = look::CanvasRoot(scene, "EventCanvas");
    look::Backdrop(root, look::Surface::Paper);
    engine::Node& safe = look::SafeArea(root);

    // The home button and the ribbon share the header's middle line.
    constexpr float kHeaderTop = 130, kHeaderHeight = 200;
    engine::Node& header = safe.AddChild("Header");
    header.Transform().Place({0.5f, 1.f}, {1080, kHeaderHeight}, {0, -kHeaderTop});
    // Narrow enough that the home button beside it keeps clear of the ribbon's tails.
    look::Title(header, "event_title", 600);
    auto& home = look::IconButton(safe, "Home", "icon_home");
    // The pivot is the button's centre, so half its width is added to keep its left edge on the
    // margin, and y is -130 - 200 / 2 = -230, the header's middle.
    home.Transform().Place(
        {0.f, 1.f}, {theme.touch.minimum, theme.touch.minimum},
        {theme.spacing.screenMargin + theme.touch.minimum / 2, -kHeaderTop - kHeaderHeight / 2},
        {0.5f, 0.5f});

    // The ladder takes the height between the header and the Play button, so a taller screen
    // shows more steps instead of wider margins.
    constexpr float kPlayBottom = 200;
    constexpr float kPanelWidth = 860;
    const float below = kPlayBottom + theme.touch.mainButton + theme.spacing.m;
    engine::Node& panel = look::Panel(safe, "LadderPanel", {kPanelWidth, 1240});
    // Anchored to the parent's bottom and top, the panel reads its height delta as what to take
    // off the parent's height, which replaces the 1240 above. If `below` were 400, the delta would
    // be -(400 + 330) = -730 and the centre would move up by (400 - 330) / 2 = 35, leaving 400
    // free at the bottom and 330 at the top.
    panel.Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    panel.Transform().SetPivot({0.5f, 0.5f});
    panel.Transform().SetSizeDelta({kPanelWidth, -(below + kHeaderTop + kHeaderHeight)});
    panel.Transform().SetAnchoredPosition({0, (below - kHeaderTop - kHeaderHeight) / 2});
    engine::Node& viewport = panel.AddChild("Viewport");
    viewport.Transform().Stretch(40, 40, 40, 40);
    viewport.AddComponent<engine::RectMask2D>();
    engine::Node& content = viewport.AddChild("Steps");
    // With anchors and pivot at the top edge, the list grows downward as the fitter changes its
    // height, and its top stays in place.
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(theme.spacing.l);
    column.SetPadding({0, 0, 60, 60});
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The column places the buttons but leaves their size alone, so each keeps the 220 square set
    // in BuildStepButton.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    // The list's height follows its content, and the scroll range with it: three steps need 3 *
    // 220 plus two spacings and the padding.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);

    auto& page = panel.AddComponent<EventPageView>();
    page.levelsContainer = &content;
    page.scroll = &scroll;

    engine::Node& buttons = safe.AddChild("Buttons");
    buttons.Transform().Place({0.5f, 0.f}, {760, theme.touch.mainButton}, {0, kPlayBottom});
    auto& play = look::Button(buttons, "Play", {.label = "button_play", .icon = "icon_play"});
    play.Transform().Stretch();
    auto& view = safe.AddComponent<EventUIView>();
    view.playButton = &play;
    view.homeButton = &home;
    root.AddComponent<ViewRoot>();
}

engine::Node& BuildEventLevelFinishedPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame =
        look::PopupFrame(parent, "EventLevelFinishedPopup", {.title = "event_level_finished"});
    auto& popup = frame.root.AddComponent<EventLevelFinishedPopup>();
    auto& configurator = frame.root.AddComponent<EventLevelFinishedPopupConfigurator>();
    // The popup receives the data and the configurator shows it; without this link OnDataSetted
    // would skip the update and the texts would stay empty.
    popup._configurator = &configurator;
    configurator.levelText = &look::Value(frame.content, "Level", "", look::TextStyle::Heading);
    engine::Node& cup = frame.content.AddChild("Cup");
    cup.AddComponent<engine::LayoutElement>().SetPreferredHeight(240);
    configurator.cupImage = &look::Icon(cup, "icon_trophy", 240);
    configurator.starsImage = &Stars(frame.content, "Stars", 110);
    configurator.starsImage->GetNode().AddComponent<engine::LayoutElement>().SetPreferredHeight(
        120);
    configurator.labelText = &look::Value(frame.content, "Label", "", look::TextStyle::Body);
    popup.closeButton = frame.close;
    popup.continueButton =
        &look::Button(frame.buttons, "Continue", {.label = "button_continue", .icon = "icon_play"});
    return frame.root;
}

// The frame is made without a close button, so the popup's results come from Home and Get. The
// reward line stays empty until OnDataSetted fills it.
engine::Node& BuildEventRewardPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame = look::PopupFrame(
        parent, "EventRewardPopup", {.title = "event_reward_title", .closeButton = false});
    auto& popup = frame.root.AddComponent<EventRewardPopup>();
    look::Icon(frame.content, "icon_gift", 260);
    look::Label(frame.content, "event_reward_text");
    popup.rewardLabel = &look::Value(frame.content, "Reward", "", look::TextStyle::Heading);
    popup.home =
        &look::Button(frame.buttons, "Home",
                      {.role = ButtonRole::Secondary, .label = "button_home", .icon = "icon_home"});
    popup.get =
        &look::Button(frame.buttons, "Get",
                      {.role = ButtonRole::Reward, .label = "button_get", .icon = "icon_gift"});
    return frame.root;
}

engine::Node& BuildEventStartedPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame = look::PopupFrame(parent, "EventStartedPopup",
                                              {.title = "event_started_title", .buttonRow = false});
    auto& popup = frame.root.AddComponent<EventStartedPopup>();
    popup.ButtonClose = frame.close;
    look::Icon(frame.content, "icon_trophy", 220);
    look::Label(frame.content, "event_started_text");
    return frame.root;
}

void RegisterEventScreen(engine::SceneManager& scenes) {
    // Guards the scene against a second registration; the templates and the settings asset are
    // registered anew on each call.
    if (!scenes.HasScene(std::string(kEventSceneName))) {
        scenes.Register(std::string(kEventSceneName), BuildEventScene);
    }
    Templates::Register("Event/StepButton", BuildStepButton);
    // The names are ModuleConfig's defaults, and the settings factory below builds the same
    // defaults. EventMainModule::Load makes its popups by the names in that asset, so the two must
    // agree.
    ModuleConfig config;
    Templates::Register(config.LevelFinishedPrefab, BuildEventLevelFinishedPopup);
    Templates::Register(config.EventFinishedPrefab, BuildEventRewardPopup);
    Templates::Register(config.EventStartedPrefab, BuildEventStartedPopup);
    SettingsAssets::Register<ModuleConfig>(ModuleConfig::AssetName,
                                           [] { return std::make_shared<ModuleConfig>(); });
}

}  // namespace hm

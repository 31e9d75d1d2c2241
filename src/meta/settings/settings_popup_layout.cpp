/*
 * Builds the node trees of the two settings popups, the cross-promo popup and the connection
 * popup. Each builder makes a PopupFrame, adds the popup component to its root, fills the content
 * and returns the root. Controls are handed over through the component's public fields, and no
 * click handler is attached here. The popup finds its buttons only through those fields, so one
 * left unassigned would be drawn but its tap would not reach the popup. Creation order matters
 * too, as rows and columns lay out their children in sequence.
 */
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "look/kit.h"
#include "meta/meta_popups.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/settings/old_settings_popup.h"

namespace hm {

using namespace look;
using engine::Node;

namespace {

// The switch at a settings line's end, drawn as every switch of the game; the line's button
// takes the tap.
AnimatedToggle& LineSwitch(Node& holder) {
    // Not interactable and with no raycast on its track, the switch lets the tap through to the
    // row's catcher. If it took the tap itself, it would slide without OldSettingsButton flipping
    // State.
    AnimatedToggle& toggle = Switch(holder, "Switch");
    toggle.Interactable = false;
    if (auto* track = toggle.GetComponent<ArtImage>()) track->SetRaycastTarget(false);
    return toggle;
}

// A settings line: the setting's icon and name, and the switch at its end. The whole line is
// the button, so a finger anywhere on it flips the switch.
OldSettingsButton& SwitchRow(Node& parent, std::string name, std::string_view key,
                             std::string icon) {
    // Both heights are 120, so the line neither shrinks below that nor asks for more, whatever its
    // label holds.
    Node& row = Row(parent, std::move(name));
    auto& height = row.AddComponent<engine::LayoutElement>();
    height.SetMinHeight(120);
    height.SetPreferredHeight(120);
    // Gives the row a surface that receives taps across its whole width, including the gaps
    // between icon, label and switch. It also serves as the button's target graphic.
    auto& catcher = row.AddComponent<InputCatcher>();
    // Starts with the "_on" art only as a first picture; Init later picks the art for the real
    // state. For "icon_music" the pair is "icon_music_on" and "icon_music_off", so both names must
    // exist as art.
    ArtImage& symbol = Icon(row, icon + "_on", 96);
    Label(row, key, TextStyle::Heading).SetAlignment(engine::TextAnchor::MiddleLeft);
    // The open spacer takes up the free width and pushes the switch to the end of the line; the
    // next one is a holder exactly as wide as the switch.
    Spacer(row);
    Node& holder = Spacer(row, SwitchSize().x);
    auto& button = row.AddComponent<OldSettingsButton>();
    button.SetTargetGraphic(&catcher);
    button._switch = &LineSwitch(holder);
    button._icon = &symbol;
    button._iconOn = icon + "_on";
    button._iconOff = icon + "_off";
    return button;
}

engine::Ref<UIButton> Link(Node& grid, std::string name, std::string_view key,
                           std::string_view icon) {
    return &Button(grid, std::move(name),
                   {.role = ButtonRole::Secondary, .label = key, .icon = icon});
}

// The page and mail links after what the popup puts first in `links`, then the version.
void Links(Node& content, Node& links, SettingsButtons& buttons) {
    // The links are appended to `links`, so anything a popup added earlier stays ahead of them.
    // The version goes into `content` instead, below the grid, and starts empty:
    // OldSettingsPopup::OnCreate writes its text.
    buttons._moreGamesButton = Link(links, "MoreGames", "settings_more_games", "icon_more_games");
    buttons._rateButton = Link(links, "Rate", "settings_rate", "icon_star");
    buttons._contactButton = Link(links, "Contact", "settings_contact", "icon_mail");
    buttons._privacyButton = Link(links, "Privacy", "settings_privacy", "icon_info");
    buttons._termsButton = Link(links, "Terms", "settings_terms", "icon_info");
    buttons._vesrionLabel = &Value(content, "Version", "", TextStyle::Caption);
}
}  // namespace

engine::Node& BuildOldSettingsPopup(engine::Node& parent) {
    // There is no button row because the popup's buttons all sit in the content, as a full button
    // and a grid of links.
    auto frame = PopupFrame(parent, "OldSettingsPopup",
                            {.title = "settings_title", .width = 960, .buttonRow = false});
    auto& popup = frame.root.AddComponent<OldSettingsPopup>();
    popup.ButtonClose = frame.close;
    Node& switches = Column(frame.content, "Switches", CurrentTheme().spacing.s);
    popup._musicButton = &SwitchRow(switches, "Music", "settings_music", "icon_music");
    popup._soundButton = &SwitchRow(switches, "Sound", "settings_sound", "icon_sound");
    popup._vibrationButton =
        &SwitchRow(switches, "Vibration", "settings_vibration", "icon_vibration");
    popup._saveButton = &Button(frame.content, "Save", {.label = "settings_save_progress"});

    Node& links = Grid(frame.content, "Links", {400, 136}, 2);
    // Created before Links runs, which makes the shop the first cell of the grid, ahead of more
    // games.
    popup._shopButton = &Button(
        links, "Shop", {.role = ButtonRole::Reward, .label = "settings_shop", .icon = "icon_shop"});
    Links(frame.content, links, popup);
    return frame.root;
}

// Differs from the lobby's popup in its switches, which are SettingsToggle rows without icons, and
// in having no shop button, so _shopButton stays null.
engine::Node& BuildSettingsPopup(engine::Node& parent) {
    auto frame = PopupFrame(parent, "SettingsPopup",
                            {.title = "settings_title", .width = 960, .buttonRow = false});
    auto& popup = frame.root.AddComponent<SettingsPopup>();
    popup.ButtonClose = frame.close;
    // Builds one line and returns a reference to its SettingsToggle. Only the switch at the end
    // reacts here; the row has no catcher, unlike SwitchRow.
    auto toggle = [&](std::string name, std::string_view key) {
        Node& row = Row(frame.content, std::move(name));
        auto& height = row.AddComponent<engine::LayoutElement>();
        height.SetMinHeight(120);
        height.SetPreferredHeight(120);
        Label(row, key, TextStyle::Heading);
        Spacer(row);
        Node& holder = Spacer(row, SwitchSize().x);
        auto& settings = row.AddComponent<SettingsToggle>();
        // The switch itself takes the taps here.
        settings._toggle = &Switch(holder, "Switch");
        return engine::Ref<SettingsToggle>(&settings);
    };
    popup._musicToggle = toggle("Music", "settings_music");
    popup._soundToggle = toggle("Sound", "settings_sound");
    popup._vibrationToggle = toggle("Vibration", "settings_vibration");
    popup._saveButton = &Button(frame.content, "Save", {.label = "settings_save_progress"});
    // The grid is an argument, so it exists before Links adds the version to the same content;
    // that keeps the version beneath the links.
    Links(frame.content, Grid(frame.content, "Links", {400, 136}, 2), popup);
    return frame.root;
}

engine::Node& BuildCrossPromoPopup(engine::Node& parent) {
    auto frame =
        PopupFrame(parent, "CrossPromoPopup", {.title = "promo_title", .buttonRow = false});
    auto& popup = frame.root.AddComponent<CrossPromoPopup>();
    popup.ButtonClose = frame.close;
    // The cards are made from the list as it stands now. A list replaced after this point does not
    // add or remove cards, and an empty list gives a popup with no entries.
    const auto& items = CrossPromoSettings::Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& card = Panel(frame.content, "Entry" + std::to_string(i));
        auto& height = card.AddComponent<engine::LayoutElement>();
        // A fixed height keeps the cards equal, however long their texts are.
        height.SetMinHeight(280);
        height.SetPreferredHeight(280);
        Node& line = Row(card, "Line", CurrentTheme().spacing.s);
        line.GetComponent<engine::HorizontalLayoutGroup>()->SetPadding({32, 32, 24, 40});
        auto& view = card.AddComponent<CrossPromoItemView>();
        view._spriteIcon = &Icon(line, items[i].SpriteIcon, 130);
        Node& words = Column(line, "Words", CurrentTheme().spacing.xs);
        words.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
            engine::TextAnchor::MiddleLeft);
        // The words prefer 300 but may shrink to 200, and the flexible width lets them take what
        // the icon and the 200-wide button leave over.
        auto& room = words.AddComponent<engine::LayoutElement>();
        room.SetPreferredWidth(300);
        room.SetMinWidth(200);
        room.SetFlexibleWidth(1);
        // Name and description start empty; only the icon is taken from the item at this stage.
        view._labelName = &Value(words, "Name", "", TextStyle::Body);
        view._labelName->SetFont(CurrentTheme().bold);
        view._labelName->SetAlignment(engine::TextAnchor::MiddleLeft);
        view._labelDescription = &Value(words, "Description", "", TextStyle::Caption);
        view._labelDescription->SetAlignment(engine::TextAnchor::MiddleLeft);
        view._labelDescription->SetWordWrap(true);
        // One size for every card: each fitting its own words made the shortest one larger
        // than its neighbours. This size and height hold the longest of them in three lines
        // at every window scale.
        view._labelDescription->SetAutoSize(false);
        // Three lines of size 28 come to 84 before line spacing, which leaves 44 of the 128 below
        // for it. Change the size and the height together.
        view._labelDescription->SetFontSize(28);
        auto& lines = view._labelDescription->GetNode().AddComponent<engine::LayoutElement>();
        lines.SetPreferredHeight(128);
        lines.SetMinHeight(128);
        view._buttonGet = &Button(line, "Get", {.label = "promo_get", .width = 200});
        // Pushed in list order, so the view at index i belongs to item i.
        popup._crossPromoItems.push_back(&view);
    }
    return frame.root;
}

engine::Node& BuildConnectionProblemPopup(engine::Node& parent) {
    // Keeps the default button row, since the try button below is placed in frame.buttons.
    auto frame = PopupFrame(parent, "ConnectionProblemPopup", {.title = "connection_title"});
    auto& popup = frame.root.AddComponent<ConnectionProblemPopup>();
    popup.ButtonClose = frame.close;
    Icon(frame.content, "icon_no_connection", 200);
    Label(frame.content, "connection_text");
    popup._tryButton =
        &Button(frame.buttons, "Try", {.label = "connection_try", .icon = "icon_restart"});
    return frame.root;
}

}  // namespace hm

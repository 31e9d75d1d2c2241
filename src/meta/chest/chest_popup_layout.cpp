/*
 * Builds the node tree of the chest popup and hands its parts to the ChestPopup component, which
 * later shows, fades and scales them. Everything but the backdrop hangs under one container, so
 * the opening animation moves it as a whole. Places are offsets from the screen's centre, with the
 * chest, its rays and the reward cards all centred at y 160.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "look/kit.h"
#include "meta/chest/chest_popup.h"
#include "meta/meta_popups.h"

namespace hm {

using namespace look;
using engine::Node;

namespace {
// Gives the node an alpha of its own that the popup can fade.
engine::CanvasGroup& Group(Node& node) {
    return node.AddComponent<engine::CanvasGroup>();
}

// Art centred on the chest, out of any layout.
ArtImage& Centred(Node& parent, std::string_view art, float size, float y) {
    ArtImage& image = Icon(parent, art, size);
    image.GetNode().Transform().Place({0.5f, 0.5f}, {size, size}, {0, y});
    return image;
}

// One reward on its paper card: the picture and the amount under it.
Node& Item(Node& present, std::string name, std::string_view art, engine::Ref<Node>& node,
           engine::Ref<engine::Text>& counter) {
    // The card itself is stored in node, so switching that off hides picture and counter together.
    Node& card = Panel(present, std::move(name), {250, 300});
    Node& column = Column(card, "Column", 0);
    column.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleCenter);
    column.GetComponent<engine::VerticalLayoutGroup>()->SetPadding({16, 16, 24, 40});
    Icon(column, art, 170);
    counter = &Value(column, "Counter", "0", TextStyle::Number);
    node = &card;
    return card;
}
}  // namespace

engine::Node& BuildChestPopup(engine::Node& parent) {
    Node& root = parent.AddChild("ChestPopup");
    root.Transform().Stretch();
    // The references below start empty and are filled as the parts are made. ChestPopup::OnCreate
    // subscribes only to buttons already set, so they must be filled before it runs.
    auto& popup = root.AddComponent<ChestPopup>();
    // A deep dim of its own that takes every tap: a tap beside the chest must not dismiss it.
    Node& dim = Backdrop(root, Surface::Teal);
    dim.GetComponent<engine::Image>()->SetColor(CurrentTheme().palette.tealDark.WithAlpha(0.85f));

    Node& content = root.AddChild("Container");
    content.Transform().Stretch();
    Group(content);
    popup.container = &content;
    Node& title = Title(content, "chest_title", 760);
    title.Transform().Place({0.5f, 0.5f}, title.Transform().Size(), {0, 660});

    // Made from back to front: rays, glow, then the chests.
    popup.rays = &Centred(content, "ray_burst", 1300, 160).GetNode();
    Centred(content, "glow", 900, 160);
    // Both chests have the same size and place, so fading one into the other looks like a single
    // chest opening.
    popup.chestClosed = &Group(Centred(content, "icon_chest_closed", 600, 160).GetNode());
    popup.chestClosed->GetNode().SetName("ChestClosed");
    popup.chestOpened = &Group(Centred(content, "icon_chest_open", 600, 160).GetNode());
    popup.chestOpened->GetNode().SetName("ChestOpened");

    Node& present = Row(content, "Present", CurrentTheme().spacing.m);
    // Three cards of 250 with two gaps of 40 take 830 of the 900 units.
    present.Transform().Place({0.5f, 0.5f}, {900, 320}, {0, 160});
    popup.present = &Group(present);
    Item(present, "Freeze", "icon_freeze", popup.freeze, popup.freezeCounter);
    Item(present, "Hint", "icon_hint", popup.hint, popup.hintCounter);
    Item(present, "Coin", "icon_coin", popup.coin, popup.coinCounter);

    Node& buttons = Column(content, "Buttons", CurrentTheme().spacing.m);
    // The box spans y -300 to -660, clear of the chest, whose lower edge is at -140.
    buttons.Transform().Place({0.5f, 0.5f}, {640, 360}, {0, -480});
    buttons.GetComponent<engine::VerticalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::UpperCenter);
    popup.tapToOpenButton = &Button(buttons, "TapToOpen", {.label = "chest_tap_to_open"});
    popup.getX2Button = &Button(
        buttons, "GetX2", {.role = ButtonRole::Reward, .label = "get", .icon = "icon_video_ad"});
    // The path's last part matches the label key given to the button above, so change them
    // together. OnDataSetted rewrites this text with the x2 ending.
    popup.getX2ButtonText =
        popup.getX2Button->GetNode().Find("Content/get")->GetComponent<engine::Text>();
    popup.getSmallButton =
        &Button(buttons, "GetSmall", {.role = ButtonRole::Secondary, .label = "get"});
    popup.getBigButton = &Button(buttons, "GetBig", {.label = "get"});
    return root;
}

}  // namespace hm

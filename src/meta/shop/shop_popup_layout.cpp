/*
 * Builds the node trees of the coin shop and the free booster popup. Each builder fills a
 * PopupFrame and stores its controls in the popup component, whose OnCreate and OnDataSetted use
 * them through those fields. Texts that depend on the data are left empty here for the popup to
 * fill.
 */
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "look/kit.h"
#include "meta/meta_popups.h"
#include "meta/shop/free_booster_popup.h"
#include "meta/shop/shop_popup.h"

namespace hm {

using namespace look;
using engine::Node;

engine::Node& BuildShopPopup(engine::Node& parent) {
    auto frame = PopupFrame(parent, "ShopPopup", {.title = "shop_title", .buttonRow = false});
    auto& popup = frame.root.AddComponent<ShopPopup>();
    popup.ButtonClose = frame.close;
    Node& balance = Row(frame.content, "Balance");
    Label(balance, "shop_balance", TextStyle::Heading);
    popup.coinPanelButton = &BuildCoinPanelButton(balance);

    // The free hint on a card of its own: the booster, what it is, and its button.
    Node& row = Panel(frame.content, "FreeHintRow");
    // The button sits right on the row: the popup shows or hides the row as its parent.
    auto& column = row.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({40, 40, 32, 48});
    column.SetSpacing(CurrentTheme().spacing.s);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    // With forced expansion off, the button keeps its 480 instead of being stretched across the
    // card.
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    Node& offer = Row(row, "Offer");
    Icon(offer, "icon_hint", 160);
    engine::Text& text = Label(offer, "shop_free_hint", TextStyle::Body);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& room = text.GetNode().AddComponent<engine::LayoutElement>();
    // Beside the 160 icon this makes 680 before spacing, and a longer text wraps rather than
    // widening the row.
    room.SetPreferredWidth(520);
    popup.freeHintButton = &Button(
        row, "FreeHint",
        {.role = ButtonRole::Reward, .label = "shop_free", .icon = "icon_video_ad", .width = 480});
    return frame.root;
}

engine::Node& BuildFreeBoosterPopup(engine::Node& parent) {
    auto frame = PopupFrame(parent, "FreeBoosterPopup", {.title = "free_booster_title"});
    auto& popup = frame.root.AddComponent<FreeBoosterPopup>();
    popup.ButtonClose = frame.close;
    popup.title1 = &Value(frame.content, "Heading", "", TextStyle::Heading);
    // Reserves 300 for the picture, so the layout stays put whichever booster is shown.
    Node& picture = Spacer(frame.content, 300);
    picture.SetName("Picture");
    popup.freeze = &Icon(picture, "icon_freeze", 300).GetNode();
    popup.freeze->SetName("Freeze");
    popup.hint = &Icon(picture, "icon_hint", 300).GetNode();
    popup.hint->SetName("Hint");
    // Both icons are centred on the same spot at the same size. They overlap until OnDataSetted
    // turns one on and the other off.
    for (Node* node : {&*popup.freeze, &*popup.hint})
        node->Transform().Place({0.5f, 0.5f}, {300, 300});
    popup.title2 = &Value(frame.content, "Text", "", TextStyle::Body);
    // Goes into the frame's button row, which this popup keeps, unlike the shop with its button in
    // the content.
    popup.freeButton =
        &Button(frame.buttons, "Free",
                {.role = ButtonRole::Reward, .label = "shop_free", .icon = "icon_video_ad"});
    return frame.root;
}

}  // namespace hm

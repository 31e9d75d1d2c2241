#include "game/economy/meta_services.h"
#include "meta/meta_layout.h"
#include "meta/meta_popups.h"
#include "meta/shop/free_booster_popup.h"
#include "meta/shop/shop_popup.h"

namespace hm {

using namespace meta_layout;

engine::Node& BuildShopPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "ShopPopup", false);
    auto& popup = root.AddComponent<ShopPopup>();
    engine::Node& panel = Panel(root, popup, "shop_title", {900, 900});
    popup.coinPanelButton = &Coins(panel, {0, 220});
    engine::Node& row = Box(panel, "FreeHintRow", {780, 260}, {-0, -120}, palette::Ice).GetNode();
    Art(row, "Icon", "icon_hint", {160, 160}, {-270, 0});
    Label(row, "Text", {320, 200}, {-40, 0}, 48, palette::Ink).SetText(GetText("shop_free_hint"));
    engine::Text* label = nullptr;
    popup.freeHintButton = &Button(row, "FreeHint", {240, 140}, {240, 0}, palette::Gold, &label);
    label->SetText(GetText("shop_free"));
    Art(popup.freeHintButton->GetNode(), "Ad", "icon_video_ad", {60, 60}, {-90, 40});
    return root;
}

engine::Node& BuildFreeBoosterPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "FreeBoosterPopup", false);
    auto& popup = root.AddComponent<FreeBoosterPopup>();
    engine::Node& panel = Panel(root, popup, "free_booster_title", {900, 1000});
    popup.title1 = &Label(panel, "Heading", {760, 110}, {0, 260}, 64, palette::Teal);
    popup.title2 = &Label(panel, "Text", {760, 200}, {0, -200}, 48, palette::Ink);
    popup.freeze = &Art(panel, "Freeze", "icon_freeze", {260, 260}, {0, 40}).GetNode();
    popup.hint = &Art(panel, "Hint", "icon_hint", {260, 260}, {0, 40}).GetNode();
    engine::Text* label = nullptr;
    popup.freeButton = &Button(panel, "Free", {560, 150}, {0, -380}, palette::Gold, &label);
    label->SetText(GetText("shop_free"));
    Art(popup.freeButton->GetNode(), "Ad", "icon_video_ad", {70, 70}, {-200, 0});
    return root;
}

}  // namespace hm

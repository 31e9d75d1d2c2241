/*
 * Attaches a CoinPanelButton to a coin badge and hands it the counter and plus nodes that
 * UpdatePanel changes; the count reads 0 until then.
 */
#include "game/economy/coin_panel_button.h"
#include "look/kit.h"

namespace hm {

CoinPanelButton& BuildCoinPanelButton(engine::Node& parent, std::string name) {
    look::BadgeParts badge = look::Badge(parent, std::move(name), "icon_coin", "0");
    auto& button = badge.node.AddComponent<CoinPanelButton>();
    // Without a Pill node the button keeps the target graphic it already had.
    if (auto* pill = badge.node.Find("Pill"))
        button.SetTargetGraphic(pill->GetComponent<engine::Graphic>());
    button.counter = &badge.value;
    // The number keeps clear of the plus mark.
    badge.value.GetNode().Transform().Stretch(110 * 0.75f, 0, 84, 0);
    look::ArtImage& plus = look::Icon(badge.node, "icon_plus", 72);
    plus.GetNode().Transform().Place({1, 0.5f}, {72, 72}, {-12, 0}, {1, 0.5f});
    plus.GetNode().SetName("Plus");
    button.plusIcon = &plus.GetNode();
    return button;
}

}  // namespace hm

#include "game/economy/meta_services.h"
#include "meta/chest/chest_popup.h"
#include "meta/meta_layout.h"
#include "meta/meta_popups.h"

namespace hm {

using namespace meta_layout;

engine::Node& BuildChestPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "ChestPopup", true);
    auto& popup = root.AddComponent<ChestPopup>();
    Box(root, "Dim", {1080, 1920}, {}, palette::Teal.WithAlpha(0.6f)).SetRaycastTarget(false);
    engine::Node& content = root.AddChild("Container");
    content.Transform().Stretch();
    Group(content);
    popup.container = &content;
    popup.rays = &Art(content, "Rays", "ray_burst", {1300, 1300}, {0, 200}).GetNode();
    Art(content, "Glow", "glow", {900, 900}, {0, 200});

    auto chest = [&](const char* name, const char* art) {
        engine::Node& node = Art(content, name, art, {560, 560}, {0, 200}).GetNode();
        return &Group(node);
    };
    popup.chestClosed = chest("ChestClosed", "icon_chest_closed");
    popup.chestOpened = chest("ChestOpened", "icon_chest_open");

    engine::Node& present = content.AddChild("Present");
    present.Transform().Place({0.5f, 0.5f}, {900, 300}, {0, 200});
    popup.present = &Group(present);
    auto item = [&](const char* name, const char* art, float x, engine::Ref<engine::Node>& node,
                    engine::Ref<engine::Text>& counter) {
        engine::Node& slot = present.AddChild(name);
        slot.Transform().Place({0.5f, 0.5f}, {260, 300}, {x, 0});
        Art(slot, "Icon", art, {200, 200}, {0, 40});
        counter = &Label(slot, "Counter", {260, 90}, {0, -110}, 72, palette::White);
        node = &slot;
    };
    item("Freeze", "icon_freeze", -290, popup.freeze, popup.freezeCounter);
    item("Hint", "icon_hint", 0, popup.hint, popup.hintCounter);
    item("Coin", "icon_coin", 290, popup.coin, popup.coinCounter);

    engine::Text* label = nullptr;
    popup.tapToOpenButton =
        &Button(content, "TapToOpen", {620, 150}, {0, -360}, palette::Coral, &label);
    label->SetText(GetText("chest_tap_to_open"));
    popup.getX2Button = &Button(content, "GetX2", {620, 150}, {0, -360}, palette::Gold, &label);
    popup.getX2ButtonText = label;
    popup.getSmallButton =
        &Button(content, "GetSmall", {420, 120}, {0, -540}, palette::Teal, &label);
    label->SetText(GetText("get"));
    popup.getBigButton = &Button(content, "GetBig", {620, 150}, {0, -360}, palette::Coral, &label);
    label->SetText(GetText("get"));
    return root;
}

}  // namespace hm

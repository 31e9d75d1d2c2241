#include "game/economy/meta_services.h"
#include "meta/meta_layout.h"
#include "meta/meta_popups.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/settings/old_settings_popup.h"

namespace hm {

using namespace meta_layout;

namespace {
engine::Ref<UIButton> Action(engine::Node& panel, const char* name, const char* key,
                             engine::Vec2 at, engine::Color color, engine::Vec2 size = {380, 130}) {
    engine::Text* label = nullptr;
    auto& button = Button(panel, name, size, at, color, &label);
    label->SetText(GetText(key));
    label->SetFontSize(44);
    return &button;
}

OldSettingsButton& Switch(engine::Node& panel, const char* name, const char* key, const char* art,
                          float y) {
    Label(panel, std::string(name) + "Label", {420, 120}, {-200, y}, 52, palette::Ink)
        .SetText(GetText(key));
    auto& button = Button<OldSettingsButton>(panel, name, {200, 120}, {260, y}, palette::Teal);
    Art(button.GetNode(), "Icon", art, {90, 90}, {});
    return button;
}
}  // namespace

engine::Node& BuildOldSettingsPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "OldSettingsPopup", false);
    auto& popup = root.AddComponent<OldSettingsPopup>();
    engine::Node& panel = Panel(root, popup, "settings_title", {960, 1500});
    popup._musicButton = &Switch(panel, "Music", "settings_music", "icon_music_on", 480);
    popup._soundButton = &Switch(panel, "Sound", "settings_sound", "icon_sound_on", 330);
    popup._vibrationButton =
        &Switch(panel, "Vibration", "settings_vibration", "icon_vibration_on", 180);
    popup._saveButton =
        Action(panel, "Save", "settings_save_progress", {0, 20}, palette::Coral, {800, 130});
    popup._shopButton = Action(panel, "Shop", "settings_shop", {-200, -140}, palette::Gold);
    popup._moreGamesButton =
        Action(panel, "MoreGames", "settings_more_games", {200, -140}, palette::Teal);
    popup._rateButton = Action(panel, "Rate", "settings_rate", {-200, -300}, palette::Teal);
    popup._contactButton = Action(panel, "Contact", "settings_contact", {200, -300}, palette::Teal);
    popup._privacyButton =
        Action(panel, "Privacy", "settings_privacy", {-200, -460}, palette::Teal);
    popup._termsButton = Action(panel, "Terms", "settings_terms", {200, -460}, palette::Teal);
    popup._vesrionLabel = &Label(panel, "Version", {800, 60}, {0, -640}, 32, palette::Ink);
    return root;
}

engine::Node& BuildSettingsPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "SettingsPopup", false);
    auto& popup = root.AddComponent<SettingsPopup>();
    engine::Node& panel = Panel(root, popup, "settings_title", {960, 1200});
    popup._saveButton =
        Action(panel, "Save", "settings_save_progress", {0, 300}, palette::Coral, {800, 130});
    popup._moreGamesButton =
        Action(panel, "MoreGames", "settings_more_games", {200, 120}, palette::Teal);
    popup._rateButton = Action(panel, "Rate", "settings_rate", {-200, 120}, palette::Teal);
    popup._contactButton = Action(panel, "Contact", "settings_contact", {-200, -60}, palette::Teal);
    popup._privacyButton = Action(panel, "Privacy", "settings_privacy", {200, -60}, palette::Teal);
    popup._termsButton = Action(panel, "Terms", "settings_terms", {0, -240}, palette::Teal);
    return root;
}

engine::Node& BuildCrossPromoPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "CrossPromoPopup", false);
    auto& popup = root.AddComponent<CrossPromoPopup>();
    const auto& items = CrossPromoSettings::Items();
    float height = 400 + 300 * static_cast<float>(items.size());
    engine::Node& panel = Panel(root, popup, "promo_title", {960, height});
    for (std::size_t i = 0; i < items.size(); ++i) {
        float y = height / 2 - 330 - 300 * static_cast<float>(i);
        engine::Node& entry = panel.AddChild("Entry" + std::to_string(i));
        entry.Transform().Place({0.5f, 0.5f}, {880, 280}, {0, y});
        auto& view = entry.AddComponent<CrossPromoItemView>();
        view._spriteIcon = &Art(entry, "Icon", items[i].SpriteIcon, {180, 180}, {-330, 0});
        view._labelName = &Label(entry, "Name", {440, 80}, {-10, 60}, 52, palette::Teal);
        view._labelDescription =
            &Label(entry, "Description", {440, 130}, {-10, -40}, 36, palette::Ink);
        engine::Text* label = nullptr;
        view._buttonGet = &Button(entry, "Get", {200, 120}, {330, 0}, palette::Coral, &label);
        label->SetText(GetText("promo_get"));
        popup._crossPromoItems.push_back(&view);
    }
    return root;
}

engine::Node& BuildConnectionProblemPopup(engine::Node& parent) {
    engine::Node& root = Root(parent, "ConnectionProblemPopup", false);
    auto& popup = root.AddComponent<ConnectionProblemPopup>();
    engine::Node& panel = Panel(root, popup, "connection_title", {900, 800});
    Label(panel, "Text", {760, 260}, {0, 40}, 48, palette::Ink).SetText(GetText("connection_text"));
    popup._tryButton =
        Action(panel, "Try", "connection_try", {0, -250}, palette::Coral, {560, 150});
    return root;
}

}  // namespace hm

/*
 * Builds the node trees of the three consent popups and hands their controls to the popup
 * components. Each builder makes a frame, puts the component on its root, fills the content and
 * the buttons, and returns the root. The component is added before its controls exist, and
 * OnCreate binds only the references already set, so all of them are set inside the build batch,
 * which lasts to the end of the function.
 */
#include "engine/runtime/runtime.h"
#include "engine/ui/layout_element.h"
#include "look/kit.h"
#include "look/theme.h"
#include "services/consent/consent_popups.h"

namespace hm {

using look::ButtonRole;

namespace {

// A text whose links a tap follows.
TextClickHandler& LinkedText(engine::Node& parent, std::string_view key) {
    engine::Text& text = look::Label(parent, key, look::TextStyle::Body);
    text.SetRichText(true);
    // The handler sits on the text's own node and is returned for the popup to listen to.
    return text.GetNode().AddComponent<TextClickHandler>();
}

// The allow switch with its label, drawn as every switch of the game.
UIToggle& AllowSwitch(engine::Node& parent) {
    // Label and switch share a row; only the switch is returned, as the popup needs nothing else
    // from it.
    engine::Node& row = look::Row(parent, "Allow");
    look::Label(row, "consent_ads_allow", look::TextStyle::Body);
    return look::Switch(row, "Switch");
}

}  // namespace

engine::Node& BuildAdvertisingPreferencesPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame = look::PopupFrame(parent, "AdvertisingPreferencesPopup",
                                              {.title = "consent_ads_title", .closeButton = false});
    auto& popup = frame.root.AddComponent<AdvertisingPreferencesPopup>();
    look::Icon(frame.content, "icon_video_ad", 200);
    look::Label(frame.content, "consent_ads_text");
    // The switch gets no starting value here; OnDataSetted sets it from the opener's data.
    popup._toggle = &AllowSwitch(frame.content);
    popup._backButton = &look::Button(frame.buttons, "Back",
                                      {.role = ButtonRole::Secondary, .label = "button_back"});
    popup._saveButton =
        &look::Button(frame.buttons, "Save", {.label = "button_save", .icon = "icon_check"});
    return frame.root;
}

engine::Node& BuildPersonalizePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    // With no close button in the frame, the ways out are the accept button, the options link and
    // the back key, and each has its own answer.
    look::PopupParts frame = look::PopupFrame(
        parent, "PersonalizePopup", {.title = "consent_personalize_title", .closeButton = false});
    auto& popup = frame.root.AddComponent<PersonalizePopup>();
    look::Icon(frame.content, "icon_info", 200);
    popup._textClickHandler = &LinkedText(frame.content, "consent_personalize_text");
    popup._acceptButton =
        &look::Button(frame.buttons, "Accept", {.label = "button_accept", .icon = "icon_check"});
    return frame.root;
}

engine::Node& BuildWelcomeTermsPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    // The popup ignores the back key, so without a close button Accept is the player's only way
    // out.
    look::PopupParts frame = look::PopupFrame(
        parent, "WelcomeTermsPopup", {.title = "consent_welcome_title", .closeButton = false});
    auto& popup = frame.root.AddComponent<WelcomeTermsPopup>();
    // The panel fades and grows in as one.
    frame.panel.AddComponent<engine::CanvasGroup>();
    // This must be the node that holds the canvas group: OnCreate looks for the group on the
    // container, and the opening animation scales that same node.
    popup.container = &frame.panel;
    look::Icon(frame.content, "icon_gift", 200);
    popup._textClickHandler = &LinkedText(frame.content, "consent_welcome_text");
    popup._acceptButton =
        &look::Button(frame.buttons, "Accept", {.label = "button_continue", .icon = "icon_check"});
    return frame.root;
}

}  // namespace hm

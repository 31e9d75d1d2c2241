#include "engine/runtime/runtime.h"
#include "engine/ui/layout_element.h"
#include "game/level/level_popups.h"
#include "look/art.h"
#include "look/kit.h"
#include "look/parts.h"

namespace hm {

using look::ButtonRole;

namespace {

// A labelled switch of the pause popup: on means the feature is off, as its label says.
UIToggle& Switch(engine::Node& parent, std::string name, std::string_view label,
                 std::string_view icon) {
    const look::Theme& theme = look::CurrentTheme();
    engine::Node& row = look::Row(parent, std::move(name));
    look::Icon(row, icon, theme.touch.minimum);
    // Name at the start and switch at the end, as on the settings popup, so that the three
    // switches stand in one column however long their names are.
    look::Label(row, label, look::TextStyle::Body).SetAlignment(engine::TextAnchor::MiddleLeft);
    look::Spacer(row);
    return look::Switch(row, "Switch");
}

// The popups that interrupt a level take every tap on the screen: one beside the panel must
// neither reach the level nor close the popup.
look::PopupParts Frame(engine::Node& parent, std::string name, std::string_view title) {
    look::PopupParts frame =
        look::PopupFrame(parent, std::move(name), {.title = title, .closeButton = false});
    frame.root.AddComponent<look::InputCatcher>();
    return frame;
}

}  // namespace

engine::Node& BuildPausePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame = Frame(parent, "PausePopup", "pause_title");
    auto& popup = frame.root.AddComponent<PausePopup>();
    popup._musicToggle = &Switch(frame.content, "Music", "texts_music_off", "icon_music_off");
    popup._soundToggle = &Switch(frame.content, "Sound", "texts_sound_off", "icon_sound_off");
    popup._vibrationToggle =
        &Switch(frame.content, "Vibration", "texts_vibration_off", "icon_vibration_off");
    popup._homeButton = &look::Button(frame.buttons, "Home",
                                      {.role = ButtonRole::Secondary, .label = "button_home"});
    // Without icons: two of them leave the label of the half-width button no room.
    popup._continueButton = &look::Button(frame.buttons, "Continue", {.label = "button_continue"});
    return frame.root;
}

engine::Node& BuildTimeIsUpPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    look::PopupParts frame = Frame(parent, "TimeIsUpPopup", "texts_time_is_up");
    auto& popup = frame.root.AddComponent<TimeIsUpPopup>();
    look::Icon(frame.content, "icon_clock", 220);
    look::Label(frame.content, "texts_time_is_up_message");
    popup._secondsButton = &look::Button(
        frame.content, "MoreTime",
        {.role = ButtonRole::Reward, .label = "button_more_time", .icon = "icon_video_ad"});
    popup._tryAgainButton = &look::Button(frame.content, "TryAgain",
                                          {.label = "button_try_again", .icon = "icon_restart"});
    popup._homeButton =
        &look::Button(frame.buttons, "Home",
                      {.role = ButtonRole::Secondary, .label = "button_home", .icon = "icon_home"});
    return frame.root;
}

}  // namespace hm

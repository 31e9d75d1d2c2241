#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "game/level/level_kit.h"
#include "game/level/level_popups.h"

namespace hm {

using namespace kit::colors;

engine::Node& BuildPausePopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("PausePopup");
    kit::TakeWholeScreen(root);
    engine::Node& panel = kit::Card(root, "Panel", kPaper, {900, 1180}).GetNode();
    kit::Label(panel, "Title", kit::Text("pause_title"), 84, kTeal, {760, 140}, {0, 470});
    auto& popup = root.AddComponent<PausePopup>();
    popup._musicToggle = &kit::Switch(panel, "Music", kit::Text("texts_music_off"), {0, 270});
    popup._soundToggle = &kit::Switch(panel, "Sound", kit::Text("texts_sound_off"), {0, 110});
    popup._vibrationToggle =
        &kit::Switch(panel, "Vibration", kit::Text("texts_vibration_off"), {0, -50});
    popup._continueButton = &kit::Button(panel, "Continue", kit::Text("button_continue"), kCoral,
                                         {640, 150}, {0, -260});
    popup._homeButton =
        &kit::Button(panel, "Home", kit::Text("button_home"), kTeal, {640, 150}, {0, -440});
    return root;
}

engine::Node& BuildTimeIsUpPopup(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("TimeIsUpPopup");
    kit::TakeWholeScreen(root);
    engine::Node& panel = kit::Card(root, "Panel", kPaper, {900, 1000}).GetNode();
    kit::Label(panel, "Title", kit::Text("texts_time_is_up"), 84, kTeal, {760, 140}, {0, 380});
    kit::Label(panel, "Message", kit::Text("texts_time_is_up_message"), 52, kInk, {760, 160},
               {0, 230});
    auto& popup = root.AddComponent<TimeIsUpPopup>();
    popup._secondsButton =
        &kit::Button(panel, "MoreTime", kit::Text("button_more_time"), kGold, {680, 150}, {0, 40});
    popup._tryAgainButton = &kit::Button(panel, "TryAgain", kit::Text("button_try_again"), kCoral,
                                         {680, 150}, {0, -150});
    popup._homeButton =
        &kit::Button(panel, "Home", kit::Text("button_home"), kTeal, {680, 150}, {0, -340});
    return root;
}

}  // namespace hm

#include "game/flow/exit_popup.h"

#include "foundation/audio/sound_manager.h"

namespace hm {

engine::Task<> ShowAtOnce(engine::Node& popup) {
    // A reused instance may have been left mid-way by another opening's animation.
    popup.Transform().SetLocalScale({1, 1});
    co_return;
}

void PlayButtonClick() {
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
}

void ExitPopup::OnCreate() {
    if (_yesButton) Listen(_yesButton->Click.Subscribe([this] { OnYesClick(); }));
}

engine::Task<> ExitPopup::PlayOpenAnimation() {
    return ShowAtOnce(GetNode());
}

void ExitPopup::OnYesClick() {
    PlayButtonClick();
    _result = true;
    Close();
}

void ExitPopup::BackPressed() {
    Close();
    PlayButtonClick();
}

}  // namespace hm

#pragma once

// ExitPopup asks whether to leave the game when the back key is pressed in the lobby; it
// answers true to quit. It shows and hides at once, with no animation of its own.

#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

class ExitPopup : public engine::ComponentBase<ExitPopup, PopupWithResult<bool>> {
public:
    engine::Ref<UIButton> _yesButton;

    void OnCreate() override;
    void OnOpenStart() override { _result = false; }
    engine::Task<> PlayOpenAnimation() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    // The back key and the close button: the game goes on.
    void BackPressed() override;

private:
    void OnYesClick();
};

// Popups that answer without animating: shown whole at once.
engine::Task<> ShowAtOnce(engine::Node& popup);
void PlayButtonClick();

}  // namespace hm

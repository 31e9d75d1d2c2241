#pragma once

// Holds the player while the internet cannot be reached: one button tries again, which hides the
// window and answers its showing; the scene then looks at the latest probe.

#include "engine/ui/controls/button.h"
#include "services/consent/base_window.h"

namespace hm {

class NoInternetConnectionPopup
    : public engine::ComponentBase<NoInternetConnectionPopup, BaseWindow> {
public:
    engine::Ref<engine::Button> tryAgainButton;

    void Show() override;
    void Hide() override;

    void TryButton_OnClick() { Hide(); }

protected:
    void Subscribe() override;
    void UnSubscribe() override;

private:
    engine::Task<> Showing();
    engine::Task<> Hiding();

    engine::Subscription _tryAgain;
};

}  // namespace hm

#pragma once

// The first thing a new player sees: a welcome with links to the terms and the privacy policy,
// and the button that accepts them. Accepting hides the window and answers its showing.

#include <string>

#include "engine/ui/controls/button.h"
#include "services/consent/base_window.h"
#include "ui/controls/hyperlink_clicker.h"

namespace hm {

class WelcomeScreen : public engine::ComponentBase<WelcomeScreen, BaseWindow> {
public:
    // The accept button's own press, without the game buttons' once-a-frame gate.
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<HyperlinkClicker> hyperlinkClicker;
    // The same pages for every language.
    std::string termsUrl;
    std::string privacyUrl;

    void Show() override;
    void Hide() override;

    void Accept_OnClick() { Hide(); }
    void HyperlinkClicker_OnHyperlinkClick(const std::string& linkId);

protected:
    void Subscribe() override;
    void UnSubscribe() override;

private:
    engine::Task<> Showing();
    engine::Task<> Hiding();

    engine::Subscription _accept;
    engine::Subscription _links;
};

}  // namespace hm

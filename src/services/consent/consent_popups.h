#pragma once

// Three consent popups, registered with the popup service so that a consent flow opens them
// by name: the advertising preferences with an allow switch, the personalisation
// notice with an options link, and the welcome notice with the terms and privacy links. Every
// tap on their buttons and links plays the click first.

#include "engine/ui/canvas_group.h"
#include "ui/controls/hyperlink_clicker.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_toggle.h"
#include "ui/views/popup.h"

namespace hm {

struct AdvertisingPreferencesData {
    bool isAllow = false;
};

// Answers true after Save, whatever the switch shows; false after Back or the back key.
class AdvertisingPreferencesPopup
    : public engine::ComponentBase<AdvertisingPreferencesPopup,
                                   PopupWithResult<AdvertisingPreferencesData, bool>> {
public:
    using Data = AdvertisingPreferencesData;

    engine::Ref<UIButton> _saveButton;
    engine::Ref<UIButton> _backButton;
    engine::Ref<UIToggle> _toggle;
    bool isAllowAds = false;

    void OnCreate() override;
    void OnOpenStart() override;
    void BackPressed() override;

protected:
    void OnDataSetted(Data data) override;

private:
    void Save();
    void Back();
    void ToggleChanged(bool state);
    engine::Task<> SaveStep(bool unused);
};

enum class PersonalizeResult { Default = 0, Options = 1, Accept = 2 };

// Answers Options for the options link, Accept for its button, Default for the back key.
class PersonalizePopup
    : public engine::ComponentBase<PersonalizePopup, PopupWithResult<PersonalizeResult>> {
public:
    using ResultType = PersonalizeResult;

    engine::Ref<UIButton> _acceptButton;
    engine::Ref<TextClickHandler> _textClickHandler;

    void OnCreate() override;
    void OnOpenStart() override;
    void BackPressed() override;

private:
    void LinkClicked(const std::string& id);
};

// Fades and grows in; only Continue closes it, the back key does nothing.
class WelcomeTermsPopup : public engine::ComponentBase<WelcomeTermsPopup, Popup<>>,
                          public IBackKeyBlocker {
public:
    bool BlocksBackKey() const override { return GetNode().ActiveInHierarchy(); }

    engine::Ref<engine::Node> container;
    engine::Ref<UIButton> _acceptButton;
    engine::Ref<TextClickHandler> _textClickHandler;

    void OnCreate() override;
    engine::Task<> PlayOpenAnimation() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override {}

private:
    void LinkClicked(const std::string& id);
    void Continue();

    engine::Ref<engine::CanvasGroup> _containerCanvasGroup;
};

// The layouts, for the application's list of popups.
engine::Node& BuildAdvertisingPreferencesPopup(engine::Node& parent);
engine::Node& BuildPersonalizePopup(engine::Node& parent);
engine::Node& BuildWelcomeTermsPopup(engine::Node& parent);

}  // namespace hm

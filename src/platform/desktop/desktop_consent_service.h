#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/io/preferences.h"
#include "platform/consent_form.h"

namespace hm {

// The consent service of a desktop: consent is asked once and kept in its own small file in the
// data folder. The form itself is drawn by the game on a system layer above everything; until a
// presenter is given, no form can be shown and ads may not be requested. The player may agree to
// ads chosen for them or decline; either answer obtains consent and the game goes on, and the
// choice is kept beside the status. Main thread only.
class DesktopConsentService : public IConsentService {
public:
    // Shows the form and answers, once the player has closed it, whether they agreed to ads
    // chosen for them.
    using FormPresenter = std::function<engine::Task<bool>()>;

    explicit DesktopConsentService(std::filesystem::path stateFile, FormPresenter presenter = {});

    void SetPresenter(FormPresenter presenter) { _presenter = std::move(presenter); }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentAnswer onUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentAnswer onDismissed) override;
    bool CanRequestAds() const override;
    int ConsentStatus() const override { return _status; }
    // The player's answer on the form; false until they agreed.
    bool Personalised() const { return _personalised; }
    void Reset() override;

private:
    engine::Task<> ShowForm(ConsentAnswer onDismissed);

    enum : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    engine::Preferences _state;
    FormPresenter _presenter;
    int _status = Unknown;
    bool _personalised = false;
    bool _showing = false;
    engine::TaskScope _tasks;  // Last: the form's wait ends before the state it answers to.
};

}  // namespace hm

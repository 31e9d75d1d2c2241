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
// presenter is given, no form can be shown and ads may not be requested. Main thread only.
class DesktopConsentService : public IConsentService {
public:
    // Shows the form and returns when the player has closed it.
    using FormPresenter = std::function<engine::Task<>()>;

    explicit DesktopConsentService(std::filesystem::path stateFile, FormPresenter presenter = {});

    void SetPresenter(FormPresenter presenter) { _presenter = std::move(presenter); }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentAnswer onUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentAnswer onDismissed) override;
    bool CanRequestAds() const override;
    int ConsentStatus() const override { return _status; }
    void Reset() override;

private:
    engine::Task<> ShowForm(ConsentAnswer onDismissed);

    enum : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    engine::Preferences _state;
    FormPresenter _presenter;
    int _status = Unknown;
    bool _showing = false;
    engine::TaskScope _tasks;  // Last: the form's wait ends before the state it answers to.
};

}  // namespace hm

/*
 * Holds the player's consent answer and derives from it whether ads may be requested. The
 * constructor restores a stored answer, RequestConsentInfoUpdate turns any other status into
 * Required, and LoadAndShowConsentFormIfRequired then starts ShowForm, which awaits the presenter
 * and records the answer in memory before saving it. Outcomes go to the caller's callback, which
 * may be empty; nullopt means no error.
 */
#include "platform/desktop/desktop_consent_service.h"

#include <exception>

namespace hm {
namespace {
constexpr const char* StatusKey = "status";
constexpr const char* PersonalisedKey = "personalised";
}  // namespace

DesktopConsentService::DesktopConsentService(std::filesystem::path stateFile,
                                             FormPresenter presenter)
    : _state(std::move(stateFile)), _presenter(std::move(presenter)) {
    // Only Obtained is restored; any other stored number becomes Unknown, so the player is asked
    // again.
    _status = _state.GetInt(StatusKey, Unknown) == Obtained ? Obtained : Unknown;
    _personalised = _status == Obtained && _state.GetInt(PersonalisedKey, 0) == 1;
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& /*parameters*/,
                                                     ConsentAnswer onUpdated) {
    // Every desktop player is asked, as in the regions where consent is the law.
    if (_status != Obtained) _status = Required;
    if (onUpdated) onUpdated(std::nullopt);
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(ConsentAnswer onDismissed) {
    // RequestConsentInfoUpdate must come first: while the status is Unknown this answers without
    // an error and shows no form.
    if (_status != Required) {
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    if (!_presenter) {
        if (onDismissed) onDismissed(ConsentFormError{"no consent form can be shown"});
        return;
    }
    if (_showing) {
        if (onDismissed) onDismissed(ConsentFormError{"the consent form is already shown"});
        return;
    }
    _tasks.Start(ShowForm(std::move(onDismissed)), "consent form");
}

engine::Task<> DesktopConsentService::ShowForm(ConsentAnswer onDismissed) {
    _showing = true;
    std::optional<ConsentFormError> failed;
    bool personalised = false;
    try {
        personalised = co_await _presenter();
    } catch (const std::exception& failure) {
        failed = ConsentFormError{failure.what()};
    }
    // Cleared before a callback runs, so the callback may ask for the form again. After a failure
    // the status is still Required, and that call can show it.
    _showing = false;
    // A form that broke answers with its error, so nobody waits for it forever.
    if (failed) {
        if (onDismissed) onDismissed(failed);
        co_return;
    }
    _status = Obtained;
    _personalised = personalised;
    _state.SetInt(StatusKey, Obtained);
    _state.SetInt(PersonalisedKey, personalised ? 1 : 0);
    // The answer already counts in memory here, so CanRequestAds is true even when the save fails
    // and the callback gets an error.
    if (auto saved = _state.Save(); !saved) {
        if (onDismissed) onDismissed(ConsentFormError{saved.ErrorText()});
        co_return;
    }
    if (onDismissed) onDismissed(std::nullopt);
}

bool DesktopConsentService::CanRequestAds() const {
    return _status == Obtained || _status == NotRequired;
}

// The next RequestConsentInfoUpdate makes the status Required again, and the form can then be
// shown anew.
void DesktopConsentService::Reset() {
    _status = Unknown;
    _personalised = false;
    _state.DeleteKey(StatusKey);
    _state.DeleteKey(PersonalisedKey);
    [[maybe_unused]] auto saved = _state.Save();
}

}  // namespace hm

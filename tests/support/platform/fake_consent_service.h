#pragma once

// A consent service that a test scripts: whether consent is required, errors, whether ads may
// be requested, and answers held back until the test lets them go.

#include <optional>
#include <vector>

#include "platform/consent_form.h"

namespace hm {

class FakeConsentService : public IConsentService {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentAnswer onUpdated) override {
        ++updates;
        lastParameters = parameters;
        if (holdUpdates) {
            heldUpdates.push_back(std::move(onUpdated));
            return;
        }
        onUpdated(updateError);
    }
    void LoadAndShowConsentFormIfRequired(ConsentAnswer onDismissed) override {
        if (status != 2) {
            onDismissed(std::nullopt);
            return;
        }
        ++formsShown;
        pendingForm = std::move(onDismissed);
    }
    bool CanRequestAds() const override { return canRequestAds; }
    int ConsentStatus() const override { return status; }
    void Reset() override { ++resets; }

    // The player closes the form, agreeing.
    void DismissForm() {
        status = 3;
        canRequestAds = true;
        auto answer = std::move(pendingForm);
        pendingForm = {};
        if (answer) answer(std::nullopt);
    }
    void ReleaseUpdates() {
        auto held = std::move(heldUpdates);
        heldUpdates.clear();
        for (auto& each : held) each(updateError);
    }

    int status = 2;
    bool canRequestAds = false;
    std::optional<ConsentFormError> updateError;
    bool holdUpdates = false;

    int updates = 0;
    int formsShown = 0;
    int resets = 0;
    ConsentRequestParameters lastParameters{.tagForUnderAgeOfConsent = true};
    ConsentAnswer pendingForm;
    std::vector<ConsentAnswer> heldUpdates;
};

}  // namespace hm

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hm {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentFormError {
    std::string message;
};

// Called once per request, with an error or none; possibly on another thread.
using ConsentAnswer = std::function<void(std::optional<ConsentFormError> error)>;

// The consent-management service for ads: what the player agreed to, and the form that asks.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentAnswer onUpdated) = 0;
    // Shows the form only when the consent information says it is required; answers when the
    // form was dismissed or not needed.
    virtual void LoadAndShowConsentFormIfRequired(ConsentAnswer onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    // Unknown 0, NotRequired 1, Required 2, Obtained 3.
    virtual int ConsentStatus() const = 0;
    virtual void Reset() = 0;
};

}  // namespace hm

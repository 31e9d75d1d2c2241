/*
 * Runs a consent update as a chain of service callbacks and turns its end into the bool that the
 * caller awaits. ConsentUpdate asks for the consent information; OnConsentInfoUpdated takes the
 * answer and either finishes or lets the service load its form, whose dismissal goes to
 * OnDismissed. Both finish through CallResult, which stores the status and completes the task. The
 * service and the last error message live in runtime state, not in the handler, so they can be
 * read after it is gone. UsePlatform has to come before an update, which otherwise ends with an
 * error and false.
 */
#include "services/consent/consent_handler.h"

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/app_preferences.h"
#include "foundation/util/enum_extension.h"

namespace hm {
namespace {

struct ConsentState {
    std::shared_ptr<IConsentService> service;
    std::string errorMessage;
};

ConsentState& State() {
    return engine::Runtime::Get().State<ConsentState>();
}

// The service may answer on any thread; everything after it runs on the main thread.
void OnMainThread(std::function<void()> action) {
    // On the main thread the action runs before this call returns; from another thread it is
    // posted. With no runtime left it is dropped.
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (scheduler && scheduler->IsMainThread()) {
        action();
    } else if (auto* runtime = engine::Runtime::Current()) {
        runtime->GetScheduler().Post(std::move(action));
    }
}

}  // namespace

std::string_view NameOf(ConsentStatus status) {
    for (const auto& [member, name] : EnumMembers(ConsentStatus{})) {
        if (member == status) return name;
    }
    return "Unknown";
}

ConsentStatus ConsentStatusFromNumber(int number) {
    return number >= 1 && number <= 3 ? static_cast<ConsentStatus>(number) : ConsentStatus::Unknown;
}

ConsentHandler::ConsentHandler(std::vector<std::string> testDeviceIds)
    : _testDeviceIds(std::move(testDeviceIds)) {}

void ConsentHandler::UsePlatform(std::shared_ptr<IConsentService> service) {
    State().service = std::move(service);
}

bool ConsentHandler::CanRequestAds() {
    auto& service = State().service;
    return service && service->CanRequestAds();
}

ConsentStatus ConsentHandler::LastConsentStatus() {
    // Reads the name that CallResult stored, not the service, so it can answer before this start's
    // update has run.
    return EnumExtension::ToEnum(AppPreferences::GetString(PreviousStatusKey, ""),
                                 ConsentStatus::Unknown);
}

ConsentStatus ConsentHandler::CurrentConsentStatus() {
    auto& service = State().service;
    return service ? ConsentStatusFromNumber(service->ConsentStatus()) : ConsentStatus::Unknown;
}

const std::string& ConsentHandler::ErrorMessage() {
    return State().errorMessage;
}

void ConsentHandler::SetErrorMessage(std::string message) {
    State().errorMessage = std::move(message);
}

void ConsentHandler::Initialization() {
    _shared->consentRequest = ConsentRequestParameters{.tagForUnderAgeOfConsent = false};
}

engine::Task<bool> ConsentHandler::ConsentUpdate() {
    // From here on the coroutine works with locals and runtime state only, so the handler may be
    // destroyed while it waits.
    auto shared = _shared;
    // Made before the request goes out, because the answer can come during the call itself, as it
    // does in the branch without a service.
    shared->taskSource = engine::Completion<bool>();
    engine::Completion<bool> source = shared->taskSource;
    if (auto service = State().service) {
        service->RequestConsentInfoUpdate(shared->consentRequest,
                                          [shared](std::optional<ConsentFormError> error) {
                                              OnConsentInfoUpdated(shared, error);
                                          });
    } else {
        OnConsentInfoUpdated(shared, ConsentFormError{"this platform has no consent service"});
    }
    co_return co_await source;
}

void ConsentHandler::OnConsentInfoUpdated(std::shared_ptr<Shared> shared,
                                          std::optional<ConsentFormError> error) {
    OnMainThread([shared, error] {
        if (error) {
            engine::Log::Error("{}", error->message);
            SetErrorMessage(error->message);
            CallResult(shared, false);
            return;
        }
        auto service = State().service;
        // The flag is read when the answer arrives, so a SkipConsent made after the request still
        // keeps the form away. Once the call below is made, it has no more effect on this update.
        if (shared->isNeedSkipShowingConsent || !service) {
            CallResult(shared, false);
            return;
        }
        service->LoadAndShowConsentFormIfRequired(
            [shared](std::optional<ConsentFormError> dismissed) {
                OnDismissed(shared, dismissed);
            });
    });
}

void ConsentHandler::OnDismissed(std::shared_ptr<Shared> shared,
                                 std::optional<ConsentFormError> error) {
    OnMainThread([shared, error] {
        if (error) {
            engine::Log::Error("{}", error->message);
            SetErrorMessage(error->message);
        }
        // True means only that no error was reported; what the player chose shows in the service's
        // status and CanRequestAds.
        CallResult(shared, !error);
    });
}

void ConsentHandler::CallResult(const std::shared_ptr<Shared>& shared, bool result) {
    // Every finish stores the status, an error's too: it decides the next start's internet gate.
    AppPreferences::SetString(PreviousStatusKey, NameOf(CurrentConsentStatus()));
    // Set after the status is stored, so code resumed by it already reads the new
    // LastConsentStatus.
    shared->taskSource.TrySetResult(result);
}

void ConsentHandler::SkipConsent() {
    // Nothing sets this back, so later updates of the same handler skip the form too.
    _shared->isNeedSkipShowingConsent = true;
}

void ConsentHandler::ResetConsent() {
    // Only the service is reset; the stored status stays until the next update finishes.
    if (auto service = State().service) service->Reset();
}

}  // namespace hm

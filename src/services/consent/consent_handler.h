#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/task.h"
#include "foundation/container/container.h"
#include "platform/consent_form.h"

namespace hm {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

constexpr auto EnumMembers(ConsentStatus) {
    return std::array{std::pair{ConsentStatus::Unknown, std::string_view("Unknown")},
                      std::pair{ConsentStatus::NotRequired, std::string_view("NotRequired")},
                      std::pair{ConsentStatus::Required, std::string_view("Required")},
                      std::pair{ConsentStatus::Obtained, std::string_view("Obtained")}};
}
std::string_view NameOf(ConsentStatus status);
// A number outside 1..3 is Unknown.
ConsentStatus ConsentStatusFromNumber(int number);

// Asks the consent service for the current consent information, lets it show its form when
// consent is required, and keeps the last status for the next start. Whether ads may be
// requested is the service's answer, readable after the consent scene is gone.
class ConsentHandler : public IContainerMember {
public:
    static constexpr const char* PreviousStatusKey = "ConsentHandler.PreviousStatus";

    explicit ConsentHandler(std::vector<std::string> testDeviceIds);

    // The platform's consent service, set by the application before the consent scene.
    static void UsePlatform(std::shared_ptr<IConsentService> service);

    static bool CanRequestAds();
    static ConsentStatus LastConsentStatus();
    static ConsentStatus CurrentConsentStatus();
    static ConsentStatus GetConsentNativeStatus() { return CurrentConsentStatus(); }
    static const std::string& ErrorMessage();
    static void SetErrorMessage(std::string message);

    void Initialization() override;
    void Dispose() override {}

    // True when the form was shown and dismissed without error; false on an error or when the
    // update ended without showing the form.
    engine::Task<bool> ConsentUpdate();
    // From now on an arriving answer ends the update without showing the form.
    void SkipConsent();
    void ResetConsent();

    const std::vector<std::string>& TestDeviceIds() const { return _testDeviceIds; }

private:
    // What the service's answers need, kept alive by them: an answer may come after the
    // consent scene, and this handler, are gone.
    struct Shared {
        ConsentRequestParameters consentRequest;
        engine::Completion<bool> taskSource;
        bool isNeedSkipShowingConsent = false;
    };
    static void OnConsentInfoUpdated(std::shared_ptr<Shared> shared,
                                     std::optional<ConsentFormError> error);
    static void OnDismissed(std::shared_ptr<Shared> shared, std::optional<ConsentFormError> error);
    static void CallResult(const std::shared_ptr<Shared>& shared, bool result);

    std::vector<std::string> _testDeviceIds;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace hm

#include "platform/desktop/drawn_consent_form.h"

#include "look/strings.h"
#include "platform/desktop/system_dialog.h"

namespace hm {

engine::Task<bool> DrawnConsentForm::Present() {
    // Both answers are buttons of the same size: declining is as easy as agreeing.
    desktop::SystemDialog& form = desktop::SystemDialog::Show(
        {.title = look::Strings::Get("consent_title"),
         .message = look::Strings::Get("consent_message"),
         .buttons = {{.label = "consent_decline", .role = look::ButtonRole::Secondary},
                     {.label = "consent_accept", .role = look::ButtonRole::Main}}});
    form.GetNode().SetName("ConsentForm");
    std::optional<int> answer = co_await form.Answer();
    co_return answer == 1;
}

}  // namespace hm

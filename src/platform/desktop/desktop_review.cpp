/*
 * Grants each review request with a number counted up from 1, and shows the prompt when the flow
 * is launched. The launch returns at once and does not pass on the player's answer.
 */
#include "platform/desktop/desktop_review.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "look/strings.h"
#include "platform/desktop/system_dialog.h"

namespace hm::desktop {

void DesktopReview::RequestReviewFlow(std::function<void(platform::ReviewRequest)> onComplete) {
    // A store answers later, never within the call.
    platform::ReviewInfo info{++_flows};
    // The closure owns the callback and the info, so it does not need this client to be alive when
    // it runs.
    engine::Runtime::Get().GetScheduler().Post([onComplete = std::move(onComplete), info] {
        onComplete({platform::ReviewError::NoError, info});
    });
}

void DesktopReview::LaunchReviewFlow(const platform::ReviewInfo& info) {
    engine::Log::Info("[Review] Showing the review prompt {}", info.id);
    // Title and message are passed as looked-up text, the button labels as keys.
    SystemDialog::Show({.title = look::Strings::Get("review_title"),
                        .message = look::Strings::Get("review_message"),
                        .buttons = {{.label = "review_later", .role = look::ButtonRole::Secondary},
                                    {.label = "review_rate", .role = look::ButtonRole::Main}},
                        .decoration = "icon_star",
                        .decorationCount = 5});
}

}  // namespace hm::desktop

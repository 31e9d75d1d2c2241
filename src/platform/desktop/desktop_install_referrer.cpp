/*
 * Answers a referrer request with a failed result, posted to the current scheduler, or delivered
 * within the call when there is none. An empty callback is ignored.
 */
#include "platform/desktop/desktop_install_referrer.h"

#include "engine/async/scheduler.h"

namespace hm {

void DesktopInstallReferrer::GetInstallReferrerInfo(
    std::function<void(InstallReferrerDetails)> done) {
    if (!done) return;
    InstallReferrerDetails details{.errorMessage = "not installed from a store", .failed = true};
    if (engine::Scheduler* scheduler = engine::Scheduler::Current())
        scheduler->Post([done, details] { done(details); });
    else
        done(details);
}

}  // namespace hm

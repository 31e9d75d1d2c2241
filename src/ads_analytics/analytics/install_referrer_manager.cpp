/*
 * Asks the store client for the install details and logs them on the caller's scheduler. The
 * callback, which runs on the store's thread, only posts the work, and the waiting coroutine goes
 * on once the posted part has set the shared completion.
 */
#include "ads_analytics/analytics/install_referrer_manager.h"

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/log/log.h"

namespace hm {
namespace {

void LogDetails(const InstallReferrerDetails& details) {
    using engine::Log;
    Log::Info("Install referrer details received!");
    // A failed answer ends here, so its other fields are not logged. Each field is optional and is
    // logged only when the store filled it in.
    if (details.failed) {
        Log::Error("Error occurred!");
        if (details.errorMessage) Log::Error("Exception message: {}", *details.errorMessage);
        if (details.responseCode) Log::Error("Response code: {}", *details.responseCode);
        return;
    }
    if (details.installReferrer) Log::Info("Install referrer: {}", *details.installReferrer);
    if (details.referrerClickTimestampSeconds)
        Log::Info("Referrer click timestamp: {}", *details.referrerClickTimestampSeconds);
    if (details.installBeginTimestampSeconds)
        Log::Info("Install begin timestamp: {}", *details.installBeginTimestampSeconds);
    if (details.referrerClickTimestampServerSeconds)
        Log::Info("Referrer click timestamp server: {}",
                  *details.referrerClickTimestampServerSeconds);
    if (details.installBeginTimestampServerSeconds)
        Log::Info("Install begin timestamp server: {}",
                  *details.installBeginTimestampServerSeconds);
    if (details.installVersion) Log::Info("Install version: {}", *details.installVersion);
    if (details.instantApp) Log::Info("Instant app: {}", *details.instantApp ? "True" : "False");
}

}  // namespace

engine::Task<bool> PlayInstallReferrerManager::Init(IInstallReferrerClient* client) {
    if (!client) co_return false;
    engine::Completion<bool> answered;
    // Must be read here, on the calling side: inside the callback the current thread would be the
    // store's.
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    client->GetInstallReferrerInfo([scheduler, answered](InstallReferrerDetails details) {
        // The store answers on a thread of its own.
        scheduler->Post([answered, details]() mutable {
            // The result is set whether or not the details report a failure, so true means only
            // that an answer came. A missing client is the one case that yields false.
            answered.TrySetResult(true);
            LogDetails(details);
        });
    });
    co_await answered;
    co_return true;
}

}  // namespace hm

/*
 * Answers both kinds of request with the same fixed error.
 */
#include "platform/desktop/desktop_advertising_id.h"

#include "engine/async/scheduler.h"

namespace hm {

namespace {
constexpr const char* NoId = "no advertising identifier on this system";
}

engine::Result<AdvertisingIdInfo> DesktopAdvertisingId::GetAdvertisingIdInfo() {
    return engine::Error{NoId};
}

void DesktopAdvertisingId::RequestAdvertisingIdentifier(
    std::function<void(std::string, bool, std::string)> done) {
    if (!done) return;
    // With a scheduler the answer is posted, so done does not run inside this call; without one it
    // runs before the call returns.
    if (engine::Scheduler* scheduler = engine::Scheduler::Current())
        scheduler->Post([done] { done("", false, NoId); });
    else
        done("", false, NoId);
}

}  // namespace hm

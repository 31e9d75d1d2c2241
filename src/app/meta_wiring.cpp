/*
 * Writes the running build's version, system and platform name straight into the shared support
 * mail.
 */
#include "app/meta_wiring.h"

#include "meta/settings/old_settings_popup.h"

namespace hm {

void InstallMetaServices(const AppFacts& facts, const platform::Settings&) {
    SupportMail& mail = SupportMail::Current();
    mail.version = facts.version;
    // An unknown system leaves the value the mail already holds instead of blanking it.
    if (!facts.operatingSystem.empty()) mail.operatingSystem = facts.operatingSystem;
    switch (facts.platform) {
        case RuntimePlatform::Android:
            mail.platformName = "Android";
            break;
        case RuntimePlatform::IPhone:
            mail.platformName = "IPhonePlayer";
            break;
        case RuntimePlatform::Other:
            mail.platformName = "Desktop";
            break;
    }
}

}  // namespace hm

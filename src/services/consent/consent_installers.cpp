/*
 * Puts the consent scene's services into the container, each built from its installer's own
 * fields. GDPR_Installer takes back what the other two added, so it must run after them.
 */
#include "services/consent/consent_installers.h"

namespace hm {

void ConsentInstaller::InstallBindings(IContainer& container) {
    container.AddInstance(std::make_shared<ConsentHandler>(testDeviceIds));
}

void NetworkReachabilityInstaller::InstallBindings(IContainer& container) {
    container.AddInstance(
        std::make_shared<NetworkReachabilityService>(isOnlyCheckedPing, timeForAwait));
}

void GDPR_Installer::InstallBindings(IContainer& container) {
    auto consent = container.GetInstance<ConsentHandler>();
    // May be null: the scene controller then leaves out writing the advertising identifier.
    auto userAgent = userAgentService ? userAgentService(container) : nullptr;
    auto reachability = container.GetInstance<NetworkReachabilityService>();
    container.AddInstance(std::make_shared<SceneController>(
        std::move(consent), std::move(userAgent), std::move(reachability),
        noInternetConnectionPopup, welcomeScreen, nextSceneName));
}

}  // namespace hm

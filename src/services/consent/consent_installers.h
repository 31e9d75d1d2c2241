#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/container.h"
#include "services/consent/scene_controller.h"

namespace hm {

// The consent scene's installers, in the order the scene must list them: the consent service,
// the reachability service (NetworkReachabilityInstaller), then, after the user-agent
// installer, the scene controller that takes all three. Their fields are the scene's settings.
class ConsentInstaller : public IInstaller {
public:
    std::vector<std::string> testDeviceIds;

    void InstallBindings(IContainer& container) override;
};

class NetworkReachabilityInstaller : public IInstaller {
public:
    bool isOnlyCheckedPing = true;
    // Kept for the scene's data; the probe addresses are settings.
    std::vector<std::string> hosts = {"1.1.1.1", "8.8.8.8", "9.9.9.9", "208.67.222.222"};
    int timeForAwait = 5;

    void InstallBindings(IContainer& container) override;
};

class GDPR_Installer : public IInstaller {
public:
    std::string nextSceneName = "Splash";
    std::shared_ptr<IConsentWindow> noInternetConnectionPopup;
    std::shared_ptr<IConsentWindow> welcomeScreen;
    // Takes the user-agent service from the container; the application knows its type.
    std::function<std::shared_ptr<IAdvertisingIdentifierWriter>(IContainer&)> userAgentService;

    void InstallBindings(IContainer& container) override;
};

}  // namespace hm

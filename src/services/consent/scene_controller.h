#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "foundation/container/container.h"
#include "services/consent/consent_handler.h"
#include "services/reachability/network_reachability_service.h"

namespace hm {

// A window of the consent scene as the scene's sequence uses it: Show starts it and returns at
// once; WaitToClose completes when the latest showing has been answered and has hidden.
class IConsentWindow {
public:
    virtual ~IConsentWindow() = default;
    virtual void Show() = 0;
    virtual engine::Task<> WaitToClose() = 0;
};

// What the sequence needs of the user-agent service: the advertising identifier, fetched and
// stored at every start.
class IAdvertisingIdentifierWriter {
public:
    virtual ~IAdvertisingIdentifierWriter() = default;
    virtual void WriteAdvertisingIdentifier() = 0;
};

// The consent scene's sequence, run once when the container starts: frame rate and sound, the
// welcome screen until the terms are accepted once, the tracking permission and the
// advertising identifier, the internet gate, the consent step, and then the next scene.
class SceneController : public IContainerMember {
public:
    SceneController(std::shared_ptr<ConsentHandler> consentHandler,
                    std::shared_ptr<IAdvertisingIdentifierWriter> userAgentService,
                    std::shared_ptr<NetworkReachabilityService> networkReachabilityService,
                    std::shared_ptr<IConsentWindow> noInternetConnectionPopup,
                    std::shared_ptr<IConsentWindow> welcomeScreen, std::string nextSceneName);

    // Where analytics events go; set by the application.
    static void UseAnalytics(std::function<void(std::string_view eventName)> send);
    static const std::string& NextSceneName();

    void Initialization() override;
    void Dispose() override {}

    void EnableSoundInGame();
    engine::Task<> ShowWelcomeScreen();
    engine::Task<> RequestAtt();
    engine::Task<> CheckInternetConnection();
    engine::Task<> ShowConsent();
    void LoadToNextScene();

private:
    engine::Task<> Run();
    void LogConsentState(std::string_view moment) const;

    std::shared_ptr<ConsentHandler> _consentHandler;
    std::shared_ptr<IAdvertisingIdentifierWriter> _userAgentService;
    std::shared_ptr<NetworkReachabilityService> _networkReachabilityService;
    std::shared_ptr<IConsentWindow> _noInternetConnectionPopup;
    std::shared_ptr<IConsentWindow> _welcomeScreen;
    engine::TaskScope _tasks;  // Last: the sequence ends before the services it uses.
};

}  // namespace hm

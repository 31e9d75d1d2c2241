#pragma once

// The first scene's installers as components on its host's object. Each carries the scene's
// settings for one of the services' own installers and runs it when the host is created, in the
// order of the host's list: consent, user agent, reachability, web, analytics, the consent
// scene's controller, which takes what the others registered, then the content loader.

#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/rest/analytics_installers.h"
#include "ads_analytics/rest/user_agent_service.h"
#include "content/download/content_loader_installer.h"
#include "engine/io/preferences.h"
#include "foundation/container/scene_context.h"
#include "platform/advertising_id.h"
#include "platform/app_platform.h"
#include "services/consent/consent_installers.h"

namespace hm::installers {

class ConsentInstaller : public engine::ComponentBase<ConsentInstaller, ComponentInstaller> {
public:
    hm::ConsentInstaller installer;

    void InstallBindings(IContainer& container) override { installer.InstallBindings(container); }
};

class UserAgentInstaller : public engine::ComponentBase<UserAgentInstaller, ComponentInstaller> {
public:
    hm::UserAgentInstaller installer;
    // What the agent describes; the application fills them from the device.
    AppFacts facts;
    std::shared_ptr<engine::Preferences> preferences;
    IAdvertisingIdClient* advertisingId = nullptr;

    void InstallBindings(IContainer& container) override {
        installer.InstallBindings(container, facts, preferences, advertisingId);
    }
};

class NetworkReachabilityInstaller
    : public engine::ComponentBase<NetworkReachabilityInstaller, ComponentInstaller> {
public:
    hm::NetworkReachabilityInstaller installer;

    void InstallBindings(IContainer& container) override { installer.InstallBindings(container); }
};

class WebInstaller : public engine::ComponentBase<WebInstaller, ComponentInstaller> {
public:
    hm::WebInstaller installer;

    void InstallBindings(IContainer& container) override { installer.InstallBindings(container); }
};

class AnalyticsInstaller : public engine::ComponentBase<AnalyticsInstaller, ComponentInstaller> {
public:
    hm::AnalyticsInstaller installer;

    void InstallBindings(IContainer& container) override { installer.InstallBindings(container); }
};

// Groups installers under one entry of the host's list; they run in their own order with the
// same container.
class TarrowbyInstaller : public engine::ComponentBase<TarrowbyInstaller, ComponentInstaller> {
public:
    std::vector<engine::Ref<ComponentInstaller>> innerInstallers;

    void InstallBindings(IContainer& container) override {
        for (auto& inner : innerInstallers)
            if (inner) inner->InstallBindings(container);
    }
};

// The consent scene's controller, over the consent, user-agent and reachability services.
class GDPR_Installer : public engine::ComponentBase<GDPR_Installer, ComponentInstaller> {
public:
    std::string nextSceneName = "Splash";
    std::shared_ptr<IConsentWindow> noInternetConnectionPopup;
    std::shared_ptr<IConsentWindow> welcomeScreen;

    void InstallBindings(IContainer& container) override;
};

// The container's own content loader and its downloader, over the reachability service. Nothing
// in the game loads through it; its endpoint is a deployment setting.
class ContentLoaderInstaller
    : public engine::ComponentBase<ContentLoaderInstaller, ComponentInstaller> {
public:
    WebServiceConfig webServiceConfig;

    void InstallBindings(IContainer& container) override {
        hm::ContentLoaderInstaller(webServiceConfig).InstallBindings(container);
    }
};

// The development console's installer: in a development build it starts the console with the
// area switches and the cheats; a release build installs nothing.
class CheatConsoleInstaller
    : public engine::ComponentBase<CheatConsoleInstaller, ComponentInstaller> {
public:
    void InstallBindings(IContainer& container) override;
};

}  // namespace hm::installers

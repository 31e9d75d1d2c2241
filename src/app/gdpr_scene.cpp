/*
 * Registers a builder that lays out the consent windows and then one host object carrying the
 * installers. The windows come first because the controller's installer is given wrappers around
 * them. Data goes one way: from the settings to the installer components, and from those to the
 * services in the container.
 */
#include "app/gdpr_scene.h"

#include "app/installers/scene_installers.h"
#include "app/scenes_list.h"
#include "look/kit.h"
#include "services/consent/consent_windows_layout.h"

namespace hm {
namespace {

void BuildGdprScene(engine::Scene& scene, const GdprSceneSettings& settings) {
    engine::SceneManager::BuildBatch batch(scene.Manager());
    engine::Node& canvas = look::CanvasRoot(scene, "Consent");
    look::Backdrop(canvas, look::Surface::Paper);
    engine::Node& safe = look::SafeArea(canvas);
    WelcomeScreen& welcome = BuildWelcomeScreen(safe);
    welcome.termsUrl = settings.termsUrl;
    welcome.privacyUrl = settings.privacyUrl;
    NoInternetConnectionPopup& noInternet = BuildNoInternetConnectionPopup(safe);

    engine::Node& host = scene.CreateRoot("ProjectContext");
    auto& consent = host.AddComponent<installers::ConsentInstaller>();
    auto& userAgent = host.AddComponent<installers::UserAgentInstaller>();
    userAgent.facts = settings.facts;
    userAgent.preferences = settings.preferences;
    // A raw pointer that the component does not own: the client must outlive whatever uses it
    // through this installer.
    userAgent.advertisingId = settings.advertisingId;
    auto& reachability = host.AddComponent<installers::NetworkReachabilityInstaller>();
    auto& web = host.AddComponent<installers::WebInstaller>();
    web.installer.androidToken = settings.analyticsToken;
    auto& analytics = host.AddComponent<installers::AnalyticsInstaller>();
    analytics.installer.settings = settings.analytics;
    auto& controller = host.AddComponent<installers::GDPR_Installer>();
    controller.nextSceneName = std::string(ScenesList::Splash);
    controller.welcomeScreen = std::make_shared<ConsentWindow>(welcome);
    controller.noInternetConnectionPopup = std::make_shared<ConsentWindow>(noInternet);

    auto& contentLoader = host.AddComponent<installers::ContentLoaderInstaller>();
    contentLoader.webServiceConfig = settings.contentLoader;
    auto& cheats = host.AddComponent<installers::CheatConsoleInstaller>();

    // Added last, so that its Awake, which runs the installers, finds their settings in place.
    auto& context = host.AddComponent<ProjectContext>();
    // Both fields are set after AddComponent, so this relies on the context's Awake running later
    // than these lines.
    context.isDontDestroyOnLoad = true;
    // The run order comes from this list, not from the AddComponent calls above: the controller
    // takes services that earlier entries register, so it must stay behind them.
    context.monoInstallers = {&consent,   &userAgent,  &reachability,  &web,
                              &analytics, &controller, &contentLoader, &cheats};
}

}  // namespace

void RegisterGdprScene(engine::SceneManager& scenes, GdprSceneSettings settings) {
    // The builder keeps its own settings and lends them as const, so building the scene again
    // starts from the same values.
    scenes.Register(std::string(ScenesList::GDPR),
                    [settings = std::move(settings)](engine::Scene& scene) {
                        BuildGdprScene(scene, settings);
                    });
}

}  // namespace hm

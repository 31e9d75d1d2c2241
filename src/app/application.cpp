#include "app/application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics/analytics/analytics_handler.h"
#include "app/feature_services.h"
#include "app/gdpr_scene.h"
#include "app/loading_screen.h"
#include "app/meta_wiring.h"
#include "app/popups_list.h"
#include "app/scenes_list.h"
#include "app/service_adapters.h"
#include "app/sound_assets.h"
#include "app/splash.h"
#include "app/startup_services.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/daily_registration.h"
#include "daily/data/daily_utils.h"
#include "daily/flow/daily_flow.h"
#include "engine/audio/audio_listener.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "engine/physics/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/application_activity.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/device_preferences.h"
#include "foundation/util/data_protection.h"
#include "game/flow/game_progress.h"
#include "game/flow/main_flow.h"
#include "game/flow/main_flow_parts.h"
#include "game/level/game_scene.h"
#include "game/lobby/lobby_layout.h"
#include "look/popup_layer.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_advertising_id.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_app_facts.h"
#include "platform/desktop/desktop_consent_service.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_game_services.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_ping.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_push_messaging.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/desktop/drawn_consent_form.h"
#include "platform/desktop/test_ad_card.h"
#include "platform/platform_services.h"
#include "services/cloud_save/game_save.h"
#include "services/cloud_save/play_service_manager.h"
#include "services/consent/consent_handler.h"
#include "services/consent/scene_controller.h"
#include "services/notifications/notifications.h"
#include "services/reachability/network_reachability_service.h"
#include "ui/layout/screen_utility.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/back_key.h"

namespace hm {
namespace {

// The device's one preference store, owned by the running application; the services that take
// a shared handle borrow it.
std::shared_ptr<engine::Preferences> BorrowedPreferences() {
    return std::shared_ptr<engine::Preferences>(&DevicePreferences::Store(),
                                                [](engine::Preferences*) {});
}

// The ciphers' secrets come from the settings file alone; with none set the ciphers stay
// unconfigured and refuse to work. The settings reader has checked their form.
void ConfigureDataProtection(const platform::Settings& settings) {
    if (settings.protectionSalt.empty() && settings.protectionPassPhrase.empty() &&
        settings.protectionVector.empty()) {
        return;
    }
    DataProtectionSettings secrets{.passPhrase = settings.protectionPassPhrase,
                                   .initialisation = settings.protectionVector};
    const std::string& hex = settings.protectionSalt;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        secrets.salt.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    DataProtectionSettings::Configure(std::move(secrets));
}

// The ad units of the desktop's test ads; a phone build names its own.
void UseTestAdUnits() {
    AdSdkSettings& settings = AdSdkSettings::Instance();
    settings.AndroidSettings.InterstitialAdUnitId = "test-interstitial";
    settings.AndroidSettings.RewardedAdUnitId = "test-rewarded";
    settings.AndroidSettings.BannerAdUnitId = "test-banner";
}

// No analytics address in the settings: batches go nowhere.
std::string AnalyticsDestination(const platform::Settings& settings) {
    if (settings.analyticsUrl.empty()) return {};
    return Tarrowby::Settings::DestinationFor(settings.analyticsUrl);
}

std::string Below(const std::string& site, const char* page) {
    if (site.empty()) return {};
    return site.ends_with('/') ? site + page : site + "/" + page;
}

// The two game modes start each other: the main flow's lobby tile, quest popup, invitation and
// all-levels popup lead into the daily mode, and every Home of the daily mode leads back.
void InstallGameModes() {
    MainFlowParts::Get().RunDailyFlow = [](FlowManager& flows) { flows.Run<daily::DailyFlow>(); };
    LoadingScreen::UseFlows(LoadingFlows::For<MainFlow>(RegisterMainFlow, [](FlowManager& flows) {
        daily::RegisterDailyFlow(flows, [](FlowManager& main) { main.Run<MainFlow>(); });
    }));
}

// A level's pictures are decoded into buffers of megabytes, one level after another. Taken from
// the heap, the holes they leave are split up by small allocations and no longer hold the next
// level's pictures, so the heap would grow by a level's pictures at every level; mapped apart,
// such buffers go back to the system whole when freed.
void MapLargeBuffersApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

Application::Application(engine::Host& host, ApplicationOptions options)
    : _options(std::move(options)),
      _runtime(std::make_unique<engine::Runtime>(
          host, engine::RuntimeOptions{.dataFolder = _options.dataFolder,
                                       .workerThreads = _options.workerThreads})) {
    // A run that was killed mid-write left its temporaries; nothing of this run writes yet.
    if (int removed = engine::RemoveLeftoverTemporaries(_runtime->DataFolder()); removed > 0)
        engine::Log::Info("Removed {} temporary files left by an earlier run", removed);
    MapLargeBuffersApart();
    // Before anything else of the game, so that no event reaches a provider of an earlier run.
    Analytics::Init();
    InstallSystems();
    InstallServices();
    InstallFacades();
    BeforeFirstScene();
    RegisterScenes();
}

Application::~Application() = default;

void Application::InstallSystems() {
    // The camera system before the UI, the pointer events after it, as the frame needs them.
    _runtime->AddSystem<engine::CameraSystem>();
    _runtime->AddSystem<engine::UISystem>(*_runtime);
    _runtime->AddSystem<engine::EventSystem>(*_runtime);
    engine::TweenSystem::Install(*_runtime);
    engine::AudioListener::Install(*_runtime);
}

void Application::InstallServices() {
    platform::Services& services = platform::Current();
    services.settings = _options.settings;
    auto device =
        std::make_shared<platform::DesktopDevice>(_options.settings, _options.dataFolder / "Cache");
    device->Start();
    services.device = device;
    services.remoteConfig =
        std::make_shared<platform::DesktopRemoteConfig>(_options.settings, _options.dataFolder);
    desktop::InstallDesktopPlatform();
    look::RegisterLookAssets();

    _analytics = std::make_unique<DesktopAnalytics>(_options.dataFolder / "Analytics.jsonl");
    _adCard = std::make_unique<DrawnTestAdCard>();
    _ads = std::make_unique<DesktopAdService>(_adCard.get());
    _advertisingId = std::make_unique<DesktopAdvertisingId>();

    StartupServices& startup = StartupServices::Current();
    startup.analytics = _analytics->Services();
    startup.preferences = BorrowedPreferences();
    startup.facts =
        DesktopAppFacts(_runtime->GetHost(), DevicePreferences::Store(), device->SystemLanguage());
}

void Application::InstallFacades() {
    const platform::Settings& settings = _options.settings;
    const StartupServices& startup = StartupServices::Current();
    ConfigureDataProtection(settings);

    ConsentHandler::UsePlatform(std::make_shared<DesktopConsentService>(
        _options.dataFolder / "Consent.json", [] { return DrawnConsentForm::Present(); }));
    SceneController::UseAnalytics(
        [](std::string_view name) { Analytics::SendCustomEvent(std::string(name)); });

    NetworkReachabilityService::UseProbeAddresses(
        {.defaultSite = platform::DesktopDevice::ProbeAddress(settings, "en"),
         .persianSite = settings.probeUrlFa,
         .chineseSite = settings.probeUrlZh});
    NetworkReachabilityService::UseCultureName(
        [] { return StartupServices::Current().facts.cultureName; });
    NetworkReachabilityService::UsePing(std::make_shared<platform::DesktopPing>());

    UseTestAdUnits();
    AdServices ads;
    ads.mediation = _ads.get();
    ads.bidding = _ads.get();
    ads.analytics = startup.analytics;
    ads.platform = startup.facts.platform;
    ads.developmentBuild = startup.facts.developmentBuild;
    ads.preferences = startup.preferences;
    ads.progress = AdProgressOverRecords();
    ads.pacing = AdPacingOverRemoteConfig();
    ads.canRequestAds = [] { return ConsentHandler::CanRequestAds(); };
    Advertisement::UseServices(std::move(ads));

    std::optional<std::filesystem::path> cloud;
    if (!settings.cloudFolder.empty()) cloud = settings.cloudFolder;
    PlayServiceManager::UsePlatform(
        std::make_shared<DesktopGameServices>(cloud, _options.dataFolder));
    GameSave::UseDailyProgress(DailyProgressOverStores());

    Notifications::UsePlatform(std::make_shared<DesktopNotifications>(
                                   _options.dataFolder / DesktopNotifications::FileName),
                               std::make_shared<DesktopPushMessaging>());
    Notifications::UseTexts([](std::string_view key) { return daily::DailyUtils::GetText(key); });

    GameProgress::UseAsProgressSource();
    _cohort = RemoteGameConfig::CohortReported().Subscribe([](const std::string& cohort) {
        Analytics::SendCustomEvent("cohort_name", EventParams{{"cohort_name", cohort}});
    });
    RegisterSoundStorage();
    InstallMetaServices(startup.facts, settings);
    InstallGameModes();
}

void Application::BeforeFirstScene() {
    MainThreadHelper::Init();
    BackManager::Init();
    ApplicationActivity::Init();
    AppObserver::Start();
    AnalyticsHandler::OnStart();
}

void Application::RegisterScenes() {
    const platform::Settings& settings = _options.settings;
    const StartupServices& startup = StartupServices::Current();
    engine::SceneManager& scenes = _runtime->Scenes();
    RegisterGdprScene(scenes, {.facts = startup.facts,
                               .preferences = startup.preferences,
                               .advertisingId = _advertisingId.get(),
                               .analyticsToken = settings.analyticsToken,
                               .analytics = {.destinationPath = AnalyticsDestination(settings)},
                               .termsUrl = Below(settings.siteUrl, "terms/"),
                               .privacyUrl = Below(settings.siteUrl, "privacy/")});
    RegisterSplashScene(scenes);
    RegisterLoadingScene(scenes);
    RegisterLobbyScene(scenes);
    RegisterGameScene(scenes);
    daily::RegisterDailyScenes(scenes);
}

void Application::Start() {
    // The popup layer, with the loading overlay under its popups, serves every scene of the run.
    look::InstallPopupLayer(_runtime->Scenes().PersistentScene(), PopupsList());
    // The root object and the screen watcher come right after the first scene has loaded.
    auto rooted = std::make_shared<engine::Subscription>();
    *rooted = _runtime->Scenes().SceneLoaded.Subscribe([rooted](engine::Scene&) {
        AppRoot::Init();
        ScreenUtility::Init();
        NativeUIManager::Init();
        rooted->Unsubscribe();
    });
    engine::Completion<> loaded = _runtime->Scenes().LoadScene(std::string(ScenesList::GDPR));
    (void)loaded;
}

int Application::Run() {
    return _runtime->Run();
}

}  // namespace hm

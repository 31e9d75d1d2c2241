/*
 * Runs the start-up sequence as a component on the splash scene's root. Awake does the immediate
 * set-up, and Start then launches a coroutine that prepares the services one after the other and
 * finally asks for the next scene. Steps that later ones depend on are awaited, while the remote
 * configuration and the ads are started and left to run on their own.
 */
#include "app/splash.h"

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics/analytics/analytics_handler.h"
#include "ads_analytics/rest/user_agent_service.h"
#include "app/scenes_list.h"
#include "app/startup_layout.h"
#include "app/startup_services.h"
#include "content/levels/cache_folders.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_config.h"
#include "engine/log/log.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/app_preferences.h"
#include "foundation/util/tasks_utils.h"
#include "platform/platform_services.h"
#include "services/cloud_save/play_service_manager.h"
#include "services/notifications/notifications.h"
#include "ui/views/pool.h"

namespace hm {
namespace {
// The daily quests' cache, as their settings name it.
constexpr const char* DailyQuestConfigFolder = "DailyQuestConfigs/";
}  // namespace

engine::Task<> Splash::DeleteAllInPath(std::string path) {
    // The qualified name is needed: a plain call would find this method first and recurse without
    // end.
    return hm::DeleteAllInPath(std::move(path));
}

void Splash::Awake() {
    Pool::Init();
    Notifications::Init();
    Notifications::RequestNotificationPermissions(false);
    ThreadHelper::Instance()->Init();
}

void Splash::Start() {
    // Start is no coroutine and cannot await, so the sequence is handed to this component's tasks
    // and goes on from there.
    TasksUtils::Forget(Run(), Tasks());
}

engine::Task<> Splash::Run() {
    StartupServices& services = StartupServices::Current();
    // Awaited before all else, so the event sent at the end comes after the analytics set-up has
    // finished.
    co_await AnalyticsHandler::Init(services.analytics, services.preferences,
                                    services.facts.developmentBuild);

    // Asked once and kept, so the configuration and the cache clearing below act on the same
    // answer even if the connection changes in between.
    bool reachable = platform::InternetReachable();
    if (reachable) {
        // Not awaited, so a slow connection does not hold up the splash.
        TasksUtils::Forget(RemoteGameConfig::Load());
    } else {
        engine::Log::Info("Offline: the built-in configuration is used: {}",
                          RemoteGameConfig::Data().ToString());
    }

    PlayServiceManager::Init();
    co_await PlayServiceManager::GameService_Check();

    // The ads start with the attribution service's id for this device (none on a desktop).
    TasksUtils::Forget(Advertisement::InitAsync(
        AppPreferences::GetString(UserAgentService::AttributionIdKey, "")));

    co_await ClearContentCaches(
        reachable, {daily::Config::LocalJsonFolder(), daily::Config::LocalLevelsFolder(),
                    daily::Config::LocalBonusLevelsFolder(), DailyQuestConfigFolder});

    // Sent before the scene change, so the event does not depend on this component outliving it.
    Analytics::SendCustomEvent("AppStart");
    engine::Runtime::Get().Scenes().LoadScene(std::string(ScenesList::Loading));
}

void RegisterSplashScene(engine::SceneManager& scenes) {
    scenes.Register(std::string(ScenesList::Splash), [](engine::Scene& scene) {
        engine::SceneManager::BuildBatch batch(scene.Manager());
        engine::Node& root = BuildSplashLayout(scene);
        root.AddComponent<Splash>();
    });
}

}  // namespace hm

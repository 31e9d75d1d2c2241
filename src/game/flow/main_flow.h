#pragma once

// MainFlow is the permanent flow of the main levels. It opens the lobby, turns a play request
// into a running level (offline gate, release check, interstitial, bundle, level record),
// follows the level through its events, and after a win shows the result popups, advances the
// stored level and decides what comes next: the lobby, the next level or the daily mode. Every
// visit (each time the flow becomes current) builds its wallet, booster stock, quest services
// and content manager anew.

#include <memory>
#include <optional>
#include <string>

#include "content/levels/bundle_loader.h"
#include "content/levels/level_order.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/flow/flow_manager.h"
#include "foundation/flow/module.h"
#include "foundation/records/game_data.h"
#include "game/flow/level_reports.h"
#include "game/flow/main_flow_parts.h"
#include "meta/quests/daily_quest_popup.h"

namespace hm {

class ContentManager;
class GameProgress;
class LobbyModule;
class LobbyController;
class LobbyContext;
class AppDataRepository;
class GameDataRepository;
class DailyQuestDataRepository;
class DailyQuestConfigProvider;
class DailyQuestHandler;
class Wallet;
class BoostersController;
class LevelData;

enum class ContentManagerInitStatus { NotInited = 0, InProcess = 1, SuccessInit = 2, FailInit = 3 };

class MainFlow : public PermanentFlow {
public:
    static constexpr const char* GoodDayQuestName = "good_day";
    static constexpr const char* RemoteLevelFolder = "Glimmora/BundlesAndroid/";
    static constexpr const char* LocalLevelFolder = "Levels";

    explicit MainFlow(FlowManager& manager);
    ~MainFlow() override;

    engine::Task<> Start() override;
    engine::Task<> Stop() override;
    void Dispose() override;
    engine::Task<> Preload(ProgressReceiver progressTracker) override;

    engine::Task<> InitContentManager();
    void InitDailyQuests();
    void SetDailyQuestStartProgress();
    engine::Task<> OpenLobby();
    // A play request of the current level.
    engine::Task<> OnLevelClick();
    // After a win; `levelTime` is the seconds the player used.
    engine::Task<> LevelFinished(double levelTime);
    engine::Task<> TryOpenDailyBonusInfoPopup(int currentLevel, std::string levelName);
    void OpenDailyFlow();
    // The other games, as an overlay; nothing waits for it.
    static void OpenCrossPromo();
    void AppRootOnBackPressed();
    engine::Task<> AppRootOnBackPressedAsync();
    // Quits the application when the player confirms.
    static engine::Task<> OpenExitPopup();
    engine::Task<> OpenAllLevelCompletePopup();
    engine::Task<> OnDailyQuestButtonClick();
    engine::Task<DailyQuestPopupResult> OpenDailyQuestPopup();
    engine::Task<> OnSettingsClick();
    engine::Task<> OpenConnectionProblemPopup();
    void DisposeSoundManager();
    static std::string GetRemoteLevelPath() { return RemoteLevelFolder; }

    ContentManagerInitStatus ContentManagerStatus = ContentManagerInitStatus::NotInited;

    // The state of the visit, for a look from outside.
    int CurrentLevel() const { return _currentLevel; }
    const std::string& LevelPath() const { return _levelPath; }
    ContentManager* Content() const { return _contentManager.get(); }
    LobbyController* Lobby() const { return _lobbyController; }
    Runner& ScreenRunner() { return _runner; }
    bool ListensToBackKey() const { return _backPressed.Active(); }

private:
    engine::Task<> PlayRequest();
    engine::Task<bool> WaitForContentManager(bool builtIn);
    // The level record, or null when the level cannot be had or played.
    engine::Task<std::shared_ptr<LevelData>> PrepareLevel(bool builtIn);
    // Whether the level can be played through: a points file with differences and both pictures.
    static engine::Task<bool> IsPlayable(std::shared_ptr<LevelData> level, BundlePtr bundle);
    void DropBrokenBundle();
    engine::Task<> ShowOverlay();
    engine::Task<> HideOverlay();
    void HideOverlayLater();
    void AttachBackKey();
    void DetachBackKey() { _backPressed.Unsubscribe(); }
    void SubscribeLobby();
    void SubscribeLevel(LevelEvents& events);
    void SetLevelPath();
    bool IsReachable() const;
    bool IsBeyondRelease(int level) const;
    void ReportQuest(int type, int value = 0, int achievementType = 0);
    bool OnLobbyNow() const;

    // The event senders (main_flow_events.cpp).
    void SendLobbyOpenFirstTime();
    void SendLevelStarted(const char* context);
    void SendLevelEvent(const std::string& name);
    void SendNumberedLevelEvent(const char* pattern);
    void SendLevelAchieved(double levelTime);
    void SendFirstTime(bool GameData::* flag, const char* name);
    void OnZoomChanged();
    void OnPointClicked();

    Runner _runner;
    LevelDataProvider _levelDataProvider;
    std::shared_ptr<LobbyModule> _lobby;
    std::shared_ptr<BaseModule> _game;
    // The lobby context opened last, kept so that its controller outlives the screen.
    std::shared_ptr<LobbyContext> _lobbyContext;
    LobbyController* _lobbyController = nullptr;
    std::unique_ptr<GameProgress> _progress;  // what the content manager reads of the record
    std::unique_ptr<ContentManager> _contentManager;
    BundlePtr _bundle;
    std::shared_ptr<DailyQuestConfigProvider> _dailyQuestConfigProvider;
    std::unique_ptr<DailyQuestHandler> _dailyQuestHandler;
    AppDataRepository* _appRepository = nullptr;
    GameDataRepository* _gameRepository = nullptr;
    DailyQuestDataRepository* _questRepository = nullptr;
    std::unique_ptr<Wallet> _wallet;
    std::unique_ptr<BoostersController> _boostersController;
    int _currentLevel = 0;
    std::string _levelPath;
    LevelReports _reports;
    LevelCompleteHandle _levelComplete;

    engine::Subscription _backPressed;
    engine::Subscription _onDispose;
    engine::Subscriptions _lobbyEvents;
    engine::Subscriptions _levelEvents;
    // Last: the flow's own started operations end before anything they use.
    engine::TaskScope _tasks;
};

// Builds the main flow for a flow manager (the name is the one the start-up code registers).
class MailFlowBuilder : public FlowBuilder<MainFlow> {
public:
    std::shared_ptr<MainFlow> Build(FlowManager& manager) override {
        return std::make_shared<MainFlow>(manager);
    }
};

// Registers the main flow's builder with the manager.
void RegisterMainFlow(FlowManager& manager);

}  // namespace hm

#pragma once

// DailyFlow is the permanent flow of the daily challenge. It shows the calendar, turns the
// continue button into the day's next stage (offline gate, rewarded ad for a past day, month
// file, bundle, level record), follows the stage through its events, stores a won stage and
// decides what follows it: the next stage, the calendar with its month-complete popup, or the
// main flow. A complete month leads on to its bonus game, from the calendar, the month-complete
// popup or the bonus storage screen, with a rewarded ad in front of it where the choice costs
// one; the latest score of the month is stored and the result popup decides what follows.
// Every entry builds its wallet, booster stock, quest services and content managers anew;
// leaving it hands control back to the main flow.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/levels/bundle_loader.h"
#include "content/levels/json_loader.h"
#include "daily/bonus/bonus_storage.h"
#include "daily/bonus_game/bonus_game.h"
#include "daily/calendar/daily_bonus_promo_popup.h"
#include "daily/calendar/daily_controller.h"
#include "daily/data/daily_repositories.h"
#include "daily/data/month_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/flow/flow_manager.h"
#include "foundation/flow/module.h"
#include "foundation/records/game_data.h"
#include "game/flow/level_reports.h"

namespace hm {
class ContentManager;
class GameModule;
class GameModuleController;
class AppDataRepository;
class GameDataRepository;
class DailyQuestDataRepository;
class DailyQuestConfigProvider;
class DailyQuestHandler;
class Wallet;
class BoostersController;
enum class DailyQuestType;
enum class DailyQuestAchievementType;
}  // namespace hm

namespace hm::daily {

// Switches the flow manager to the main flow; the start-up code hands it in, since the main
// flow is built elsewhere.
using MainFlowOpener = std::function<void(FlowManager&)>;

class DailyFlow : public PermanentFlow {
public:
    static constexpr const char* RemoteLevelFolder = "Glimmora/DailyChallengesAndroid/Content/";
    static constexpr const char* RemoteJsonFolder = "Glimmora/DailyChallengesAndroid/";
    static constexpr const char* RemoteBonusLevelFolder = "Glimmora/BonusAndroid/";

    DailyFlow(FlowManager& manager, MainFlowOpener openMainFlow);
    ~DailyFlow() override;

    engine::Task<> Start() override;
    engine::Task<> Stop() override;
    void Dispose() override {}
    engine::Task<> Preload(ProgressReceiver progress) override;

    void OpenMainFlow();
    engine::Task<> RunDailyFlow();
    // The selected day with the stage to play: its completed stages + 1, at most the last.
    DailyLevel GetDailyLevel() const;
    engine::Task<> OnDailyLevelClick();
    engine::Task<> LevelFinished(int time, std::string levelPath);
    engine::Task<> OpenMonthCompletePopUp();
    engine::Task<std::optional<MonthData>> LoadMonthJson(int year, int month);
    static std::optional<std::string> MapperDailyLevels(const std::optional<MonthData>& month,
                                                        int day, int stage);
    void OnDaySelected(DailyLevel dailyLevel);
    engine::Task<> PreloadStageLevels(DailyLevel dailyLevel);
    engine::Task<DailyBonusPromo::ResultType> OpenDailyBonusTutorialPopup();
    engine::Task<> OpenShopPopup();
    engine::Task<> OpenConnectionProblemPopupOnDaily();
    // The bonus storage screen; its Home leads to the main flow, not back to the calendar.
    engine::Task<> OpenBonusStorage();
    // Plays the bonus level of the month in `bonusLevelData`, after a rewarded ad that must
    // succeed when `isAfterReward`.
    engine::Task<> OnBonusLevelChoosed(BonusGameLevelData bonusLevelData, bool isAfterReward);
    engine::Task<> OpenConnectionProblemPopupOnBonus(BonusGameLevelData bonusLevelData);
    void AppRootOnBackPressed();
    void DisposeSoundManager();
    void SetMonthSelectedCurrentArgs(MonthSelectedEventArgs args) {
        _monthSelectedCurrentArgs = args;
    }
    static std::string GetRemoteLevelPath() { return RemoteLevelFolder; }
    static std::string GetRemoteJsonPath() { return RemoteJsonFolder; }
    static std::string GetRemoteBonusLevelPath() { return RemoteBonusLevelFolder; }

    // The analytics and quest reporters of a stage.
    void DailyOpenedEvent(const std::string& levelPath);
    void DailyCompletedEvent(int time, const std::string& levelPath, int stage);
    void HintClickedEvent(const std::string& levelPath);
    void HintUsedEvent(const std::string& levelPath);
    void FreezeClickedEvent(const std::string& levelPath);
    void FreezeUsedEvent(const std::string& levelPath);
    void TryAgainUsed(const std::string& levelPath);
    void PausePopupHomeClickedEvent(const std::string& levelPath);
    void ZoomChangedEvent(const std::string& levelPath);
    void PointClickedEvent();
    void AddTimeEvent();

    // The state of the visit, for a look from outside.
    const std::string& LevelPath() const { return _levelPath; }
    DailyController* Calendar() const { return _dailyController; }
    Runner& ScreenRunner() { return _runner; }
    ContentManager* Content() const { return _contentManager.get(); }
    ContentManager* BonusContent() const { return _contentManagerBonus.get(); }
    bool HasBundle() const { return _bundle != nullptr; }

private:
    engine::Task<> StageRequest();
    engine::Task<> BonusRequest(BonusGameLevelData bonusLevelData, bool isAfterReward);
    engine::Task<> BonusLevelFinished(int score, BonusGameLevelData bonusLevelData,
                                      std::string bonusLevelId);
    void SubscribeBonusGame(BonusGameModuleController& controller, BonusGameLevelData data,
                            std::string bonusLevelId);
    void ChooseBonusLevel(int year, int month, bool available, bool isAfterReward);
    void SubscribeCalendar(DailyController& controller);
    void SubscribeLevel(GameModuleController& controller);
    engine::Task<> ShowOverlay();
    void HideOverlayLater();
    bool IsReachable() const;
    bool IsToday(const DailyLevel& level) const;
    bool OnStageOrBonusGame() const;
    void Report(DailyQuestType type, int value, DailyQuestAchievementType test);
    void SendFirstTime(bool GameData::* flag, const char* name, const std::string& levelPath);
    void Launch(engine::Task<> task, const char* name);

    MainFlowOpener _openMainFlow;
    std::shared_ptr<GameModule> _game;
    std::shared_ptr<DailyModule> _daily;
    std::shared_ptr<BonusStorageModule> _bonus;
    std::shared_ptr<BonusGameModule> _gameBonus;
    Runner _runner;
    JsonLoader _jsonLoader;
    std::shared_ptr<DailyContext> _dailyContext;
    DailyController* _dailyController = nullptr;
    std::shared_ptr<DailyQuestConfigProvider> _dailyQuestConfigProvider;
    std::unique_ptr<DailyQuestHandler> _dailyQuestHandler;
    DailyDataRepository* _dailyRepository = nullptr;
    AppDataRepository* _appDataRepository = nullptr;
    GameDataRepository* _gameDataRepository = nullptr;
    BonusStorageDataRepository* _bonusRepository = nullptr;
    DailyQuestDataRepository* _questRepository = nullptr;
    std::unique_ptr<Wallet> _wallet;
    std::unique_ptr<BoostersController> _boostersController;
    std::unique_ptr<ContentManager> _contentManager;
    std::unique_ptr<ContentManager> _contentManagerBonus;
    BundlePtr _bundle;
    std::string _levelPath;
    MonthSelectedEventArgs _monthSelectedCurrentArgs;
    LevelReports _reports;

    engine::Subscription _backPressed;
    engine::Subscription _onDispose;
    engine::Subscriptions _calendarEvents;
    engine::Subscriptions _levelEvents;
    engine::Subscriptions _storageEvents;
    // Last: the flow's own started operations end before anything they use.
    engine::TaskScope _tasks;
};

class DailyFlowBuilder : public FlowBuilder<DailyFlow> {
public:
    explicit DailyFlowBuilder(MainFlowOpener openMainFlow)
        : _openMainFlow(std::move(openMainFlow)) {}
    std::shared_ptr<DailyFlow> Build(FlowManager& manager) override {
        return std::make_shared<DailyFlow>(manager, _openMainFlow);
    }

private:
    MainFlowOpener _openMainFlow;
};

// Registers the daily flow's builder with the manager.
void RegisterDailyFlow(FlowManager& manager, MainFlowOpener openMainFlow);

}  // namespace hm::daily

/*
 * Sets up a visit to the daily challenge and runs its calendar. Start gathers the repositories,
 * builds the services that depend on them and launches RunDailyFlow, which shows the calendar and
 * routes its events to popups, the bonus storage and bonus levels. The repositories have to come
 * first, because the later steps dereference them. Calendar, stage and storage events sit in
 * separate subscription sets, so one screen's handlers can be dropped without touching the others.
 */
#include "daily/flow/daily_flow.h"

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/levels/content_manager.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_config.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/wallet.h"
#include "game/level/game_module.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_config_provider.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "meta/quests/daily_quest_handler.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/shop/shop_popup.h"
#include "platform/platform_services.h"
#include "services/cloud_save/play_service_manager.h"
#include "ui/views/popup_manager.h"

namespace hm::daily {

DailyFlow::DailyFlow(FlowManager& manager, MainFlowOpener openMainFlow)
    : PermanentFlow(manager),
      _openMainFlow(std::move(openMainFlow)),
      _game(std::make_shared<GameModule>()),
      _daily(std::make_shared<DailyModule>()),
      _bonus(std::make_shared<BonusStorageModule>()),
      _gameBonus(std::make_shared<BonusGameModule>()),
      _runner(TransitionManager::ClockScreen()) {}

// Defined here because the header only forward-declares types held by unique_ptr, such as Wallet
// and ContentManager, and deleting them needs their full definitions.
DailyFlow::~DailyFlow() = default;

engine::Task<> DailyFlow::Start() {
    _backPressed = AppRoot::BackPressed().Subscribe([this] { AppRootOnBackPressed(); });
    _onDispose = AppRoot::OnDispose().Subscribe([this] { DisposeSoundManager(); });

    _dailyRepository = co_await Storage::GetRepository<DailyDataRepository>();
    _appDataRepository = co_await Storage::GetRepository<AppDataRepository>();
    _gameDataRepository = co_await Storage::GetRepository<GameDataRepository>();
    _reports.SetRepository(_gameDataRepository);
    _bonusRepository = co_await Storage::GetRepository<BonusStorageDataRepository>();
    _questRepository = co_await Storage::GetRepository<DailyQuestDataRepository>();
    if (!_dailyRepository || !_gameDataRepository || !_bonusRepository || !_questRepository) {
        engine::Log::Error("The daily challenge cannot start without the player's records");
        co_return;
    }

    _wallet = std::make_unique<Wallet>(*_gameDataRepository);
    // The booster stock is built on the wallet, so the wallet has to exist first. OpenShopPopup
    // later dereferences both and relies on Start having come this far.
    _boostersController = std::make_unique<BoostersController>(*_gameDataRepository, *_wallet);

    // The managers of an earlier visit go now, with their queued downloads: nothing reads them
    // again, and two managers on one cache folder would race over its files.
    _bundle.reset();
    _contentManager.reset();
    _contentManagerBonus.reset();
    _contentManager = std::make_unique<ContentManager>(
        RemoteLevelFolder, Config::LocalLevelsFolder(), nullptr, std::nullopt);
    _contentManagerBonus = std::make_unique<ContentManager>(
        RemoteBonusLevelFolder, Config::LocalBonusLevelsFolder(), nullptr, std::nullopt);

    _dailyQuestConfigProvider = std::make_shared<DailyQuestConfigProvider>();
    // Init is started without waiting for it, so the handler below may be given a provider that is
    // still loading.
    Launch(_dailyQuestConfigProvider->Init(), "DailyQuestConfigProvider.Init");
    _dailyQuestHandler = std::make_unique<DailyQuestHandler>(
        _dailyQuestConfigProvider, DailyQuestAsset::DailyQuestAssetItems(), *_questRepository);

    // Both fetches are called ahead of RunDailyFlow, which asks the daily repository for the
    // selected day and its completed stages.
    _dailyRepository->FetchLevels();
    _bonusRepository->FetchData();
    // Launched rather than awaited, so Start does not wait for the calendar or for the tutorial
    // popup that may follow it.
    Launch(RunDailyFlow(), "DailyFlow.RunDailyFlow");
}

// Only the two app-wide subscriptions, which Start makes again, are dropped. The wallet, quest
// services and content managers stay until the next Start replaces them.
engine::Task<> DailyFlow::Stop() {
    _backPressed.Unsubscribe();
    _onDispose.Unsubscribe();
    co_return;
}

engine::Task<> DailyFlow::Preload(ProgressReceiver progress) {
    co_await _daily->Preload(std::move(progress));
}

void DailyFlow::OpenMainFlow() {
    // Dropped before the hand-over, so late events of a stage no longer reach this flow.
    _levelEvents.Clear();
    if (_openMainFlow)
        _openMainFlow(*Manager);
    else
        engine::Log::Error("The daily challenge has no main flow to hand back to");
}

engine::Task<> DailyFlow::RunDailyFlow() {
    Advertisement::Banner().Hide();
    PlayServiceManager::FetchSavings();

    auto context = std::make_shared<DailyContext>(_daily, _dailyRepository);
    bool shown = co_await _runner.Run(context);
    _levelEvents.Clear();
    if (!shown || !context->Controller()) {
        engine::Log::Error("The calendar could not be shown");
        // The failure path hides the overlay too, otherwise it could stay over whatever is on
        // screen.
        HideOverlayLater();
        co_return;
    }
    _storageEvents.Clear();
    // The raw controller pointer below comes from this context, so the two are replaced together.
    _dailyContext = context;
    _dailyController = context->Controller();
    SubscribeCalendar(*_dailyController);

    DailyLevel level = GetDailyLevel();
    // This has to follow SubscribeCalendar, which empties the set, and precede SetCalendarView, so
    // that a month change raised while the view is being set is already recorded.
    // OpenMonthCompletePopUp reads the recorded month.
    _calendarEvents += _dailyController->MonthSelectedArgsChanged.Subscribe(
        [this](MonthSelectedEventArgs args) { SetMonthSelectedCurrentArgs(args); });
    _dailyController->SetCalendarView(level.Year, level.Month, level.Day, true);
    HideOverlayLater();

    auto scope = _dailyRepository->GetUpdateBridge();
    if (_dailyRepository->NeedShowWelcomePopup() &&
        !_gameDataRepository->Data().DailyChallengePopupShown &&
        RemoteGameConfig::Data().DailyChallengeTutor) {
        co_await OpenDailyBonusTutorialPopup();
        // Cleared after the popup call has returned, not when the popup opens.
        scope->NeedShowWelcomePopup = false;
    }
}

void DailyFlow::SubscribeCalendar(DailyController& controller) {
    // The calendar is shown many times in a visit. Without this, handlers of an earlier showing
    // would pile up and one event could run its action twice.
    _calendarEvents.Clear();
    _calendarEvents += controller.HomeClicked.Subscribe([this] { OpenMainFlow(); });
    _calendarEvents += controller.LevelClicked.Subscribe(
        [this] { Launch(OnDailyLevelClick(), "DailyFlow.OnDailyLevelClick"); });
    _calendarEvents +=
        controller.DaySelected.Subscribe([this](DailyLevel level) { OnDaySelected(level); });
    _calendarEvents += controller.InfoClicked.Subscribe([this] {
        // Launch takes a task without a result, so this wrapper awaits the popup and drops its
        // answer. The flow is a parameter, not a capture: parameters are copied into the coroutine
        // frame, while captures would die with the temporary lambda at the first suspension.
        Launch(
            [](DailyFlow* flow) -> engine::Task<> {
                co_await flow->OpenDailyBonusTutorialPopup();
            }(this),
            "DailyFlow.OpenDailyBonusTutorialPopup");
    });
    _calendarEvents += controller.CoinPanelClicked.Subscribe(
        [this] { Launch(OpenShopPopup(), "DailyFlow.OpenShopPopup"); });
    _calendarEvents += controller.BonusStorageClicked.Subscribe(
        [this] { Launch(OpenBonusStorage(), "DailyFlow.OpenBonusStorage"); });
    // Continue on a complete month: its bonus level, behind a rewarded ad.
    _calendarEvents += controller.MonthSelected.Subscribe([this](MonthSelectedEventArgs args) {
        ChooseBonusLevel(args.Year, args.Month, args.Completed(), true);
    });
}

DailyLevel DailyFlow::GetDailyLevel() const {
    DailyLevel selected = _dailyRepository->DailyLevelSelected();
    DailyLevelViewData day = _dailyRepository->GetDailyLevel(selected);
    // The count comes from the repository's view of the day, not from the selection's own Stage.
    // With three stages, 0 completed gives stage 1, 2 gives stage 3, and 3 still gives stage 3, so
    // a finished day offers its last stage again.
    int stage = std::min(day.CompletedStages + 1, Config::LevelStages());
    return DailyLevel(day.Date, stage);
}

// The loaded month is dropped here; selecting a day only starts the load early. The level is
// passed by value, so the coroutine keeps its own copy after this handler returns.
void DailyFlow::OnDaySelected(DailyLevel dailyLevel) {
    Launch(
        [](DailyFlow* flow, DailyLevel level) -> engine::Task<> {
            co_await flow->LoadMonthJson(level.Year, level.Month);
        }(this, dailyLevel),
        "DailyFlow.PreloadMonthJson");
}

engine::Task<std::optional<MonthData>> DailyFlow::LoadMonthJson(int year, int month) {
    co_return co_await _jsonLoader.Load<MonthData>(Config::LocalJsonFolder(), RemoteJsonFolder,
                                                   MonthFileName(year, month));
}

std::optional<std::string> DailyFlow::MapperDailyLevels(const std::optional<MonthData>& month,
                                                        int day, int stage) {
    return LevelIdOf(month, day, stage);
}

engine::Task<DailyBonusPromo::ResultType> DailyFlow::OpenDailyBonusTutorialPopup() {
    auto context = PopupManager::OpenWithResult<DailyBonusPromoPopup, DailyBonusPromo::Data,
                                                DailyBonusPromo::ResultType>(
        {.Type = DailyBonusPromo::PopupType::Tutor});
    Analytics::SendCustomEvent("daily_tutor_shown");
    // Without a context there is no result to wait for, so the caller gets Default and carries on.
    if (!context) co_return DailyBonusPromo::ResultType::Default;
    co_return co_await context->WaitForResult();
}

engine::Task<> DailyFlow::OpenShopPopup() {
    auto context = PopupManager::OpenWithResult<ShopPopup, ShopPopup::Data, bool>(
        {.GameRepository = _gameDataRepository,
         .Wallet = *_wallet,
         .BoostersController = *_boostersController});
    if (context) co_await context->WaitForResult();
    // Runs after the shop has given its result, so the calendar is refreshed with what the shop
    // left behind. The pointer is null until a calendar has been shown.
    if (_dailyController) _dailyController->UpdateView();
}

void DailyFlow::AppRootOnBackPressed() {
    // The press already closed a popup; doing more would take two steps at once.
    if (AppRoot::BackClosedPopup()) return;
    // A stage or the bonus game answers the key through its own controller.
    if (OnStageOrBonusGame()) return;
    // An open popup takes the press first. Only with none left does the key leave the daily
    // challenge, by the same route as the calendar's Home button.
    if (PopupManager::TopPopup())
        PopupManager::CloseLast();
    else
        OpenMainFlow();
}

bool DailyFlow::OnStageOrBonusGame() const {
    // With nothing shown the pointer is null, both casts give null and the answer is false.
    BaseContext<>* shown = _runner.Current().get();
    return dynamic_cast<GameContext*>(shown) != nullptr ||
           dynamic_cast<BonusGameContext*>(shown) != nullptr;
}

void DailyFlow::DisposeSoundManager() {
    SoundManager::Dispose();
}

engine::Task<> DailyFlow::OpenMonthCompletePopUp() {
    auto context = PopupManager::OpenWithResult<MonthCompletePopup, MonthCompleteResult::Value>();
    // A popup that could not be opened counts as Default and so takes the branch to the main flow,
    // which leaves the player somewhere to go.
    MonthCompleteResult::Value choice =
        context ? co_await context->WaitForResult() : MonthCompleteResult::Default;
    if (choice != MonthCompleteResult::BonusLevel) {
        OpenMainFlow();
        co_return;
    }
    // The month was just completed: its bonus level is the reward, with no ad in front of it.
    ChooseBonusLevel(_monthSelectedCurrentArgs.Year, _monthSelectedCurrentArgs.Month,
                     _monthSelectedCurrentArgs.Completed(), false);
}

engine::Task<> DailyFlow::ShowOverlay() {
    return TransitionManager::ShowOverlay();
}

void DailyFlow::HideOverlayLater() {
    // Hiding runs on its own, so callers go on at once. Without a clock screen there is nothing to
    // do.
    if (LoadingScreenClock* overlay = TransitionManager::ClockScreen())
        Launch(overlay->Hide(), "DailyFlow.HideOverlay");
}

bool DailyFlow::IsReachable() const {
    return platform::InternetReachable();
}

bool DailyFlow::IsToday(const DailyLevel& level) const {
    // The level's date may carry a time, so it is floored first: 2026-03-05 18:30 matches the day
    // 2026-03-05.
    return date::floor<date::days>(level.Date) == Config::CurrentDate();
}

void DailyFlow::Launch(engine::Task<> task, const char* name) {
    // Coroutines such as RunDailyFlow use the flow through a raw this pointer, so they are started
    // in the flow's own scope rather than left to run on their own.
    _tasks.Start(std::move(task), name);
}

void RegisterDailyFlow(FlowManager& manager, MainFlowOpener openMainFlow) {
    // The check comes before the registration, since afterwards it would meet the builder just
    // added.
    manager.CheckDuplicateBuilders<DailyFlow>();
    manager.RegisterBuilder<DailyFlow>(std::make_shared<DailyFlowBuilder>(std::move(openMainFlow)));
}

}  // namespace hm::daily

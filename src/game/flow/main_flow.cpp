/*
 * Brings the player from the stored records to an open lobby and keeps the state that a play
 * request needs. Start loads the records, builds the wallet and boosters over them, starts
 * preparing the level order in the background and then opens the lobby. Since the lobby does not
 * wait for that preparation, ContentManagerStatus tells how far it has come, and the level path
 * falls back to the bare level number. Lobby clicks and back presses arrive as events, and the
 * coroutines they start belong to _tasks.
 */
#include "game/flow/main_flow.h"

#include <fmt/format.h>

#include "ads_analytics/ads/ads_controller.h"
#include "ads_analytics/ads/advertisement.h"
#include "content/levels/content_manager.h"
#include "content/levels/level_data.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/loading_screen.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/wallet.h"
#include "game/flow/game_progress.h"
#include "game/lobby/lobby_module.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_config_provider.h"
#include "meta/quests/daily_quest_data_repository.h"
#include "meta/quests/daily_quest_handler.h"
#include "platform/haptics.h"
#include "platform/platform_services.h"
#include "services/cloud_save/play_service_manager.h"
#include "services/notifications/notifications.h"
#include "ui/views/popup_manager.h"

namespace hm {

using namespace std::chrono_literals;
using Status = ContentManagerInitStatus;

MainFlow::MainFlow(FlowManager& manager)
    : PermanentFlow(manager),
      _runner(TransitionManager::ClockScreen()),
      _lobby(std::make_shared<LobbyModule>()) {
    // The module is made by a factory held in MainFlowParts; with no factory set, _game stays
    // null.
    const auto& makeModule = MainFlowParts::Get().MakeGameModule;
    _game = makeModule ? makeModule() : nullptr;
}

MainFlow::~MainFlow() = default;

engine::Task<> MainFlow::Start() {
    ContentManagerStatus = Status::NotInited;
    _onDispose = AppRoot::OnDispose().Subscribe([this] { DisposeSoundManager(); });

    _appRepository = co_await Storage::GetRepository<AppDataRepository>();
    _gameRepository = co_await Storage::GetRepository<GameDataRepository>();
    _reports.SetRepository(_gameRepository);
    _questRepository = co_await Storage::GetRepository<DailyQuestDataRepository>();
    // The wallet, boosters and quests are built on references to these records, so a missing one
    // ends the start here: no lobby opens and ContentManagerStatus stays NotInited.
    if (!_appRepository || !_gameRepository || !_questRepository) {
        engine::Log::Error("The main flow cannot start without the player's records");
        co_return;
    }

    _wallet = std::make_unique<Wallet>(*_gameRepository);
    _boostersController = std::make_unique<BoostersController>(*_gameRepository, *_wallet);

    // Start runs on each visit, so this stored flag is what limits the starting coins to one
    // grant. With coinsStart at 100, a new player gets 100 on the first visit and nothing on the
    // next.
    if (!_gameRepository->IsStartUpCapitalAccrued()) {
        _wallet->TopUpCoins(RemoteGameConfig::Data().coinsStart);
        auto scope = _gameRepository->GetUpdateBridge();
        scope->isStartUpCapitalAccrued = true;
    }

    // Started rather than awaited, so a slow level order does not hold back the lobby.
    _tasks.Start(InitContentManager(), "MainFlow.InitContentManager");
    InitDailyQuests();
    co_await OpenLobby();
}

// A stopped flow must no longer answer the back key or the application's disposal, so both
// subscriptions end here. The content manager is left to Dispose.
engine::Task<> MainFlow::Stop() {
    if (_lobbyController) _lobbyController->Dispose();
    DetachBackKey();
    _onDispose.Unsubscribe();
    co_return;
}

void MainFlow::Dispose() {
    if (_contentManager) _contentManager->Dispose();
    if (_lobbyController) _lobbyController->Dispose();
}

engine::Task<> MainFlow::Preload(ProgressReceiver progressTracker) {
    co_await _lobby->Preload(std::move(progressTracker));
}

// Moves ContentManagerStatus from InProcess to SuccessInit or FailInit on every way out, so code
// that watches the status is not left waiting on an attempt that has ended.
engine::Task<> MainFlow::InitContentManager() {
    ContentManagerStatus = Status::InProcess;
    try {
        std::optional<OrderConfig> orderConfig = co_await _levelDataProvider.GetLevelConfig();
        // The replaced manager stops its downloads: two workers must not fill one folder.
        if (_contentManager) _contentManager->Dispose();
        // The content manager receives this object as a raw pointer, so it has to live longer. It
        // is kept across repeated calls, and its member is declared before _contentManager, which
        // is therefore destroyed first.
        if (!_progress && _gameRepository)
            _progress = std::make_unique<GameProgress>(*_gameRepository);
        _contentManager = std::make_unique<ContentManager>(RemoteLevelFolder, LocalLevelFolder,
                                                           _progress.get(), std::move(orderConfig));
        co_await _contentManager->Preload();
        // A preload that ends without an exception but yields no level positions still counts as a
        // failure.
        ContentManagerStatus =
            _contentManager->MaxLevelPosition() > 0 ? Status::SuccessInit : Status::FailInit;
    } catch (const engine::Canceled&) {
        // Cancellation is passed on so that the awaiting side also ends; other failures are logged
        // and end here, with the status as their only trace.
        ContentManagerStatus = Status::FailInit;
        throw;
    } catch (const std::exception& failure) {
        engine::Log::Error("The level order could not be prepared: {}", failure.what());
        ContentManagerStatus = Status::FailInit;
    }
}

// The handler shares ownership of the provider and is built without waiting for the provider's
// Init to finish. It needs the quest record, which Start has checked by then.
void MainFlow::InitDailyQuests() {
    _dailyQuestConfigProvider = std::make_shared<DailyQuestConfigProvider>();
    _tasks.Start(_dailyQuestConfigProvider->Init(), "DailyQuestConfigProvider.Init");
    _dailyQuestHandler = std::make_unique<DailyQuestHandler>(
        _dailyQuestConfigProvider, DailyQuestAsset::DailyQuestAssetItems(), *_questRepository);
    SetDailyQuestStartProgress();
}

void MainFlow::SetDailyQuestStartProgress() {
    if (_questRepository) CountGoodDay(*_questRepository);
}

engine::Task<> MainFlow::OpenLobby() {
    Advertisement::Banner().Hide();
    PlayServiceManager::FetchSavings();

    auto context = std::make_shared<LobbyContext>(_lobby);
    // The controller exists for use only after the runner has run the context, so the
    // subscriptions further down must follow this step.
    co_await _runner.Run(context);
    _lobbyContext = context;
    _lobbyController = context->Controller();

    SoundManager::PlayRandomMusic(SoundStorage::Instance().BackgroundMusic,
                                  SoundManager::MusicRandomType::None);
    // Switching music off sets its volume to 0 rather than skipping playback.
    SoundManager::SetMusicVolume(_appRepository->IsMusic() ? 1.0f : 0.0f);
    SoundManager::SetSoundVolume(_appRepository->IsSound() ? 1.0f : 0.0f);
    platform::Haptics::SetEnabled(_appRepository->IsVibro());

    // Read before SetLevelPath, which derives the path from _currentLevel.
    _currentLevel = _gameRepository->CurrentLevel();
    SetLevelPath();
    AttachBackKey();
    SubscribeLobby();

    if (_appRepository->IsFirstStart()) {
        {
            // The inner block closes the update scope before the first level is started, so the
            // record is not held open during that work.
            auto scope = _appRepository->GetUpdateBridge();
            scope->isFirstStart = false;
        }
        SendLobbyOpenFirstTime();
        // The overlay stays up: the first level starts straight away.
        _tasks.Start(OnLevelClick(), "MainFlow.OnLevelClick");
        co_return;
    }
    co_await HideOverlay();
}

void MainFlow::SubscribeLobby() {
    // The lobby can be opened again within a visit; without clearing, one click would start the
    // same action twice.
    _lobbyEvents.Clear();
    if (!_lobbyController) return;
    _lobbyEvents += _lobbyController->LevelClicked.Subscribe([this] {
        _tasks.Start(OnLevelClick(), "MainFlow.OnLevelClick");
        SendLevelStarted("Main");
    });
    _lobbyEvents += _lobbyController->DailyClicked.Subscribe([this] { OpenDailyFlow(); });
    _lobbyEvents += _lobbyController->SettingsClicked.Subscribe(
        [this] { _tasks.Start(OnSettingsClick(), "MainFlow.OnSettingsClick"); });
    _lobbyEvents += _lobbyController->DailyQuestClicked.Subscribe(
        [this] { _tasks.Start(OnDailyQuestButtonClick(), "MainFlow.OnDailyQuestButtonClick"); });
}

void MainFlow::OpenDailyFlow() {
    const auto& run = MainFlowParts::Get().RunDailyFlow;
    if (run) {
        run(*Manager);
        return;
    }
    // The ways in put the loading overlay up for the daily mode to take down; without one the
    // player would face an overlay that nothing lifts.
    engine::Log::Warning("The daily mode is not part of this game");
    HideOverlayLater();
}

void MainFlow::AttachBackKey() {
    // Repeated lobby openings keep the one live subscription, so a press is handled once.
    if (_backPressed.Active()) return;
    _backPressed = AppRoot::BackPressed().Subscribe([this] { AppRootOnBackPressed(); });
}

void MainFlow::AppRootOnBackPressed() {
    // The press already closed a popup; leaving the lobby as well would take two steps at once.
    if (AppRoot::BackClosedPopup()) return;
    _tasks.Start(AppRootOnBackPressedAsync(), "MainFlow.AppRootOnBackPressedAsync");
}

engine::Task<> MainFlow::AppRootOnBackPressedAsync() {
    // While a popup is open the press does nothing here, so the exit question is not stacked on
    // top of it.
    if (!PopupManager::TopPopup()) co_await OpenExitPopup();
}

void MainFlow::DisposeSoundManager() {
    SoundManager::Dispose();
}

engine::Task<> MainFlow::ShowOverlay() {
    return TransitionManager::ShowOverlay();
}

engine::Task<> MainFlow::HideOverlay() {
    return TransitionManager::HideOverlay();
}

void MainFlow::HideOverlayLater() {
    _tasks.Start(HideOverlay(), "MainFlow.HideOverlay");
}

// Uses the level number as text when the order gives no path or is not ready yet: level 12 becomes
// "12".
void MainFlow::SetLevelPath() {
    std::optional<std::string> path =
        _contentManager ? _contentManager->GetLevelPath(_currentLevel) : std::nullopt;
    _levelPath = path ? *path : std::to_string(_currentLevel);
}

bool MainFlow::IsReachable() const {
    return platform::InternetReachable();
}

// Answers true only on positive knowledge: offline, without a usable order or without a date, the
// level does not count as unreleased. With 50 positions, level 51 is beyond release at once, while
// level 50 is so only if its date lies ahead.
bool MainFlow::IsBeyondRelease(int level) const {
    if (!_contentManager || _contentManager->MaxLevelPosition() < 1 || !IsReachable()) return false;
    if (level > _contentManager->MaxLevelPosition()) return true;
    std::optional<date::local_seconds> date = _contentManager->GetLevelDate(level);
    if (!date) return false;
    // The device's local time is cut to whole seconds and rewrapped as local_seconds, so both
    // sides of the comparison have the same type. A level dated exactly now is already released.
    auto now = std::chrono::floor<std::chrono::seconds>(engine::Runtime::Get().LocalNow());
    return *date > date::local_seconds(now.time_since_epoch());
}

bool MainFlow::OnLobbyNow() const {
    // The cast yields null both when no screen is current and when the current one is not the
    // lobby.
    return std::dynamic_pointer_cast<LobbyContext>(_runner.Current()) != nullptr;
}

void MainFlow::ReportQuest(int type, int value, int achievementType) {
    // Progress reported before InitDailyQuests has built the handler is dropped, not queued.
    if (!_dailyQuestHandler) return;
    _dailyQuestHandler->UpdateProgress(static_cast<DailyQuestType>(type), value,
                                       static_cast<DailyQuestAchievementType>(achievementType));
}

void RegisterMainFlow(FlowManager& manager) {
    manager.RegisterBuilder<MainFlow>(std::make_shared<MailFlowBuilder>());
}

}  // namespace hm

// The main flow's play request, the win, and the popups it waits on.

#include <fmt/format.h>

#include "ads_analytics/ads/ads_controller.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/levels/content_manager.h"
#include "content/levels/level_data.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "engine/async/task_utils.h"
#include "foundation/records/game_data_repository.h"
#include "game/economy/boosters_controller.h"
#include "game/flow/all_levels_complete_popup.h"
#include "game/flow/exit_popup.h"
#include "game/flow/main_flow.h"
#include "game/flow/main_flow_rules.h"
#include "game/lobby/lobby_module.h"
#include "meta/quests/daily_quest_types.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/settings/old_settings_popup.h"
#include "platform/platform_services.h"
#include "services/cloud_save/play_service_manager.h"
#include "services/notifications/notifications.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/popup_manager.h"

namespace hm {

using Status = ContentManagerInitStatus;

// The back key is detached before the first wait, so it is off during the whole start. Each path
// that ends back in the lobby has to attach it again, as PlayRequest and
// OpenConnectionProblemPopup do.
engine::Task<> MainFlow::OnLevelClick() {
    DetachBackKey();
    co_await ShowOverlay();
    bool failed = false;
    try {
        co_await PlayRequest();
    } catch (const engine::Canceled&) {
        // Cancellation is passed on and opens no popup; the handler below is for real failures.
        throw;
    } catch (const std::exception& failure) {
        engine::Log::Error("The level could not be started: {}", failure.what());
        failed = true;
    }
    // Whatever went wrong, the player is left with a popup to answer, not a covered screen.
    if (failed) {
        _tasks.Start(OpenConnectionProblemPopup(), "MainFlow.OpenConnectionProblemPopup");
        HideOverlayLater();
    }
}

// Runs one start from the connection check to the subscribed level. Each early exit takes the
// overlay away itself, and the failing ones also start the connection popup, whose "try again"
// leads back into OnLevelClick.
engine::Task<> MainFlow::PlayRequest() {
    if (!RemoteGameConfig::Data().IsPlayOffline && !IsReachable()) {
        _tasks.Start(OpenConnectionProblemPopup(), "MainFlow.OpenConnectionProblemPopup");
        co_await HideOverlay();
        co_return;
    }
    // The level number comes first, since the built-in test, the path and later events all rest on
    // it.
    _currentLevel = _gameRepository->CurrentLevel();
    bool builtIn = IsBuiltInLevel(_currentLevel);
    co_await WaitForContentManager(builtIn);
    SetLevelPath();

    // Past the released levels the player gets the closing popup. The back key returns only if the
    // lobby is still showing, as the popup's answer may have led elsewhere.
    if (IsBeyondRelease(_currentLevel)) {
        co_await OpenAllLevelCompletePopup();
        co_await HideOverlay();
        if (OnLobbyNow()) AttachBackKey();
        co_return;
    }

    SendLevelEvent("Game_Loading_Opened");
    co_await AdsController::ShowTimeInterstitial();

    std::shared_ptr<LevelData> level = co_await PrepareLevel(builtIn);
    if (!level) {
        _tasks.Start(OpenConnectionProblemPopup(), "MainFlow.OpenConnectionProblemPopup");
        HideOverlayLater();
        co_return;
    }

    const auto& make = MainFlowParts::Get().MakeGameContext;
    // An unset maker or a missing game module gives an empty screen, which falls into the same
    // error path as a failed run.
    LevelScreen screen = make && _game ? make(_game, level) : LevelScreen{};
    // The order counts: the events are asked for after the screen has run, because the level's
    // controller is available only once its context has initialised.
    bool shown = screen.context && co_await _runner.Run(screen.context);
    LevelEvents* events = shown && screen.events ? screen.events() : nullptr;
    if (!events) {
        engine::Log::Error("The level screen could not be opened");
        // Its pictures may be what failed: the next request fetches the bundle again.
        if (!builtIn) DropBrokenBundle();
        _tasks.Start(OpenConnectionProblemPopup(), "MainFlow.OpenConnectionProblemPopup");
        HideOverlayLater();
        co_return;
    }
    HideOverlayLater();
    SendNumberedLevelEvent("Level_{0}_started");
    SendLevelEvent("Level_Shown");
    SubscribeLevel(*events);
}

// A built-in level does not wait: a missing or failed content manager is started in the
// background. Any other level waits for the running initialisation, or performs it here. The
// answer is true only on success, so a built-in level can go on with false.
engine::Task<bool> MainFlow::WaitForContentManager(bool builtIn) {
    switch (ContentManagerStatus) {
        case Status::InProcess:
            if (!builtIn)
                while (ContentManagerStatus == Status::InProcess) co_await engine::NextFrame();
            break;
        case Status::SuccessInit:
            break;
        case Status::NotInited:
        case Status::FailInit:
            if (builtIn)
                _tasks.Start(InitContentManager(), "MainFlow.InitContentManager");
            else
                co_await InitContentManager();
            break;
    }
    co_return ContentManagerStatus == Status::SuccessInit;
}

// Returns null when the bundle cannot be had or the level is not playable. Needs `_currentLevel`
// and `_levelPath` set, as the asset names are made from both.
engine::Task<std::shared_ptr<LevelData>> MainFlow::PrepareLevel(bool builtIn) {
    LevelAssetNames names = LevelAssetNames::ForMainLevel(_currentLevel, _levelPath);
    if (!builtIn) {
        // The previous level's bundle goes first, with everything read from it.
        _bundle.reset();
        _bundle = _contentManager ? co_await _contentManager->GetLevel(_currentLevel) : nullptr;
        if (!_bundle) co_return nullptr;
    }
    // Level 100 takes its time from the remote timer, level 101 has 120 seconds; a miss costs 30
    // in either case.
    auto time = std::make_shared<LevelTimeData>(
        LevelTimeFor(_currentLevel, RemoteGameConfig::Data().MainLevelTimer), MissClickTime());
    std::string name = LevelDisplayName(daily::DailyUtils::GetText("texts_level"), _currentLevel);
    // The boosters controller is passed as a raw pointer and stays owned by the flow, so the flow
    // must outlive the level's use of it. A built-in level carries no bundle.
    auto data = std::make_shared<LevelData>(builtIn ? nullptr : _bundle, std::move(name),
                                            std::move(time), _boostersController.get(),
                                            names.upImage, names.downImage, names.points, builtIn);
    if (!co_await IsPlayable(data, builtIn ? nullptr : _bundle)) {
        engine::Log::Error("Level {} ({}) cannot be played: its points or pictures are missing",
                           _currentLevel, _levelPath);
        if (!builtIn) DropBrokenBundle();
        co_return nullptr;
    }
    co_return data;
}

// Checks that the level has differences and that both pictures can be found, before any screen
// opens. With no bundle, a picture is tested by reading it from the built-in content.
engine::Task<bool> MainFlow::IsPlayable(std::shared_ptr<LevelData> level, BundlePtr bundle) {
    if (!co_await level->HasDifferences()) co_return false;
    // The pictures are decoded by the board; here it is enough that both are there.
    for (const std::string& name : {level->UpImagePath(), level->DownImagePath()}) {
        bool present = bundle ? bundle->Contains(name) : LevelData::ReadBuiltIn(name).Ok();
        if (!present) co_return false;
    }
    co_return true;
}

// The flow lets go of its own bundle before the stored one is deleted. `_levelPath` must still
// name the failing level, because the deletion goes by it.
void MainFlow::DropBrokenBundle() {
    _bundle.reset();
    // Fetched again on the next request instead of failing the same way for good.
    if (_contentManager) _contentManager->DeleteLevel(_levelPath);
}

// Reports the finished level, opens the win popup, stores the progress and then acts on the
// answer. Everything about the finished level must happen before the level number is raised, since
// the event helpers read `_currentLevel`.
engine::Task<> MainFlow::LevelFinished(double levelTime) {
    // A built-in level can be played without the content manager, but the levels after it need
    // one, so a missing or failed start is tried again in the background.
    if (IsBuiltInLevel(_currentLevel) &&
        (ContentManagerStatus == Status::NotInited || ContentManagerStatus == Status::FailInit))
        _tasks.Start(InitContentManager(), "MainFlow.InitContentManager");

    _currentLevel = _gameRepository->CurrentLevel();
    SetLevelPath();

    ReportQuest(static_cast<int>(DailyQuestType::MainLevelCompletion));
    // The quest gets whole seconds, cut off as in SendLevelAchieved, and is marked as one where
    // less is better.
    ReportQuest(static_cast<int>(DailyQuestType::LevelCompletionTime), static_cast<int>(levelTime),
                static_cast<int>(DailyQuestAchievementType::Less));
    SendLevelAchieved(levelTime);
    SendNumberedLevelEvent("Level_{0}_completed");

    if (RemoteGameConfig::Data().RateIndexKey == _currentLevel) {
        _tasks.Start(NativeUIManager::ShowRate(), "NativeUIManager.ShowRate");
    }

    co_await AdsController::ShowTimeInterstitial();

    LevelCompleteData data{.gameRepository = _gameRepository,
                           .questRepository = _questRepository,
                           .provider = _dailyQuestConfigProvider};
    // Asked before the number goes up: finishing level 50 asks whether 51 is beyond the release.
    bool isLastLevel = IsBeyondRelease(_currentLevel + 1);

    const auto& open = MainFlowParts::Get().OpenLevelComplete;
    // Kept in a member so that the daily promotion, started next, can answer the win popup through
    // it.
    _levelComplete = open ? open(std::move(data)) : LevelCompleteHandle{};
    // Level and path are passed as copies, because both members move on to the next level while
    // the promotion may still be open.
    _tasks.Start(TryOpenDailyBonusInfoPopup(_currentLevel, _levelPath),
                 "MainFlow.TryOpenDailyBonusInfoPopup");

    {
        // The block closes the update before the level is read back below. Level 7 becomes 8 here,
        // before the popup is answered, so the progress counts whichever way the player leaves.
        auto scope = _gameRepository->GetUpdateBridge();
        scope->levelNumber += 1;
    }
    _currentLevel = _gameRepository->CurrentLevel();
    SetLevelPath();
    Notifications::RequestNotificationPermissions(true);

    LevelCompleteChoice choice = LevelCompleteChoice::Default;
    // With no popup to wait for, the choice stays Default and the player goes to the lobby.
    if (_levelComplete.waitForResult) choice = co_await _levelComplete.waitForResult();
    // Cleared once answered, so a promotion that closes later finds no setResult to call.
    _levelComplete = {};
    PlayServiceManager::Save();

    switch (choice) {
        case LevelCompleteChoice::Default:
        case LevelCompleteChoice::Home:
            _tasks.Start(OpenLobby(), "MainFlow.OpenLobby");
            break;
        case LevelCompleteChoice::Continue:
            if (!isLastLevel) {
                // `_currentLevel` is already the next level, so this event names the one about to
                // start.
                SendLevelStarted("Continue");
                _tasks.Start(OnLevelClick(), "MainFlow.OnLevelClick");
            } else {
                // The popup runs as its own task, so the lobby opens beneath it without waiting
                // for the answer.
                _tasks.Start(OpenAllLevelCompletePopup(), "MainFlow.OpenAllLevelCompletePopup");
                co_await OpenLobby();
                HideOverlayLater();
            }
            break;
        case LevelCompleteChoice::ExitToDailyFlow:
            OpenDailyFlow();
            break;
    }
}

// Acts only when the finished level equals the configured index and the promotion has not been
// shown yet.
engine::Task<> MainFlow::TryOpenDailyBonusInfoPopup(int currentLevel, std::string levelName) {
    if (currentLevel != RemoteGameConfig::Data().DailyChallengePopupIndex ||
        _gameRepository->DailyChallengePopupShown())
        co_return;
    const auto& open = MainFlowParts::Get().OpenDailyPromo;
    if (!open) co_return;
    DailyPromoChoice choice = DailyPromoChoice::Default;
    {
        // One scope across the popup: the flag is stored once the promotion has closed.
        auto scope = _gameRepository->GetUpdateBridge();
        scope->DailyChallengePopupShown = true;
        Analytics::SendCustomEvent("daily_info_shown",
                                   EventParams{{"Level", currentLevel}, {"Name", levelName}});
        choice = co_await open();
    }
    if (choice != DailyPromoChoice::TryIt) co_return;
    // The win popup gets its answer before everything is closed, so LevelFinished wakes with
    // ExitToDailyFlow and not with whatever closing would give.
    if (_levelComplete.setResult) _levelComplete.setResult(LevelCompleteChoice::ExitToDailyFlow);
    co_await PopupManager::CloseAll();
}

engine::Task<> MainFlow::OpenExitPopup() {
    auto context = PopupManager::OpenWithResult<ExitPopup, bool>();
    if (!context) co_return;
    // Any answer but yes leaves the game running.
    if (!co_await context->WaitForResult()) co_return;
    engine::Log::Info("The player left the game from the lobby");
    engine::Runtime::Get().Quit();
}

engine::Task<> MainFlow::OpenAllLevelCompletePopup() {
    auto context =
        PopupManager::OpenWithResult<AllLevelsCompletePopup, AllLevelsCompletePopup::ResultType>();
    // Sent even when the popup could not be opened.
    Analytics::SendCustomEvent("all_levels_completed");
    if (!context) co_return;
    switch (co_await context->WaitForResult()) {
        case AllLevelsCompletePopup::ResultType::MoreGames:
            OpenCrossPromo();
            break;
        case AllLevelsCompletePopup::ResultType::DailyChallenge:
            OpenDailyFlow();
            break;
        case AllLevelsCompletePopup::ResultType::Default:
            break;
    }
}

engine::Task<> MainFlow::OnDailyQuestButtonClick() {
    DailyQuestPopupResult choice = co_await OpenDailyQuestPopup();
    // The lobby is refreshed for every answer, and before the answer is acted on.
    if (_lobbyController) _lobbyController->UpdateView();
    switch (choice) {
        case DailyQuestPopupResult::MainFlow:
            _tasks.Start(OnLevelClick(), "MainFlow.OnLevelClick");
            break;
        case DailyQuestPopupResult::DailyFlow:
            OpenDailyFlow();
            break;
        case DailyQuestPopupResult::Default:
            break;
    }
}

engine::Task<DailyQuestPopupResult> MainFlow::OpenDailyQuestPopup() {
    auto context =
        PopupManager::OpenWithResult<DailyQuestPopup, DailyQuestPopup::Data, DailyQuestPopupResult>(
            {.QuestRepository = _questRepository,
             .GameRepository = _gameRepository,
             .Wallet = *_wallet,
             .Provider = _dailyQuestConfigProvider});
    if (!context) co_return DailyQuestPopupResult::Default;
    co_return co_await context->WaitForResult();
}

engine::Task<> MainFlow::OnSettingsClick() {
    auto context =
        PopupManager::OpenWithResult<OldSettingsPopup, OldSettingsPopup::Data, OldSettingsResult>(
            {.Level = _gameRepository->CurrentLevel(),
             .AppRepository = _appRepository,
             .GameRepository = _gameRepository});
    if (!context) co_return;
    if (co_await context->WaitForResult() == OldSettingsResult::MoreGames) OpenCrossPromo();
}

void MainFlow::OpenCrossPromo() {
    if (auto context = PopupManager::Open<CrossPromoPopup>()) context->AsOverlay();
}

// Ends a failed start. "Try again" repeats the whole request; any other answer leads out of the
// game scene to the lobby, or gives the back key back if the lobby is already there.
engine::Task<> MainFlow::OpenConnectionProblemPopup() {
    ConnectionProblemResult choice = co_await ConnectionProblemPopup::Ask();
    // Done for either answer and before a retry, so that the next request has levels to look for.
    if (!_contentManager || _contentManager->MaxLevelPosition() == 0) co_await InitContentManager();
    if (choice == ConnectionProblemResult::TryAgain) {
        _tasks.Start(OnLevelClick(), "MainFlow.OnLevelClick");
        co_return;
    }
    engine::Scene* scene = engine::Runtime::Get().Scenes().ActiveScene();
    if (scene && scene->Name() == "Game")
        _tasks.Start(OpenLobby(), "MainFlow.OpenLobby");
    else if (OnLobbyNow())
        AttachBackKey();
}

}  // namespace hm

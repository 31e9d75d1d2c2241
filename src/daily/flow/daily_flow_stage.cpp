// The daily flow's stage route: from the continue button to the won stage's popup.

#include <fmt/format.h>

#include "ads_analytics/ads/ads_controller.h"
#include "ads_analytics/ads/advertisement.h"
#include "content/levels/content_manager.h"
#include "content/levels/level_data.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "daily/flow/daily_flow.h"
#include "engine/async/task_utils.h"
#include "foundation/lifecycle/loading_screen.h"
#include "game/economy/boosters_controller.h"
#include "game/level/game_module.h"
#include "game/results/win_popups.h"
#include "meta/settings/cross_promo_popup.h"
#include "services/cloud_save/play_service_manager.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/popup_manager.h"

namespace hm::daily {

using namespace std::chrono_literals;

namespace {

constexpr auto StageTime = 2min;
constexpr auto StageMissClickTime = 30s;

}  // namespace

// The outer guard of the stage route: what StageRequest throws, cancellation aside, is logged and
// becomes the connection popup. The popup is launched as its own task because C++ allows no
// co_await inside a catch handler.
engine::Task<> DailyFlow::OnDailyLevelClick() {
    try {
        co_await StageRequest();
    } catch (const engine::Canceled&) {
        // Cancellation has to travel on to whoever runs the task; handled like a failure, it would
        // open a popup for a flow that is being stopped.
        throw;
    } catch (const std::exception& failure) {
        engine::Log::Error("The daily stage could not be started: {}", failure.what());
        Launch(OpenConnectionProblemPopupOnDaily(), "DailyFlow.OpenConnectionProblemPopupOnDaily");
    }
}

// Goes from the cheapest check to the dearest: connection, ad, month data, bundle, differences,
// screen. Each step that fails ends the request, so the later ones may rely on what the earlier
// ones set up.
engine::Task<> DailyFlow::StageRequest() {
    // With IsPlayOffline on, the connection is not asked about at all; a month or bundle that then
    // cannot be had is caught further down.
    if (!RemoteGameConfig::Data().IsPlayOffline && !IsReachable()) {
        Launch(OpenConnectionProblemPopupOnDaily(), "DailyFlow.OpenConnectionProblemPopupOnDaily");
        co_return;
    }
    DailyLevel level = GetDailyLevel();

    // Today's stages start without this ad. For another day each stage passes here on its own, so
    // going on from stage 1 to stage 2 asks for an ad again while DailyAdsRewarded is on.
    if (RemoteGameConfig::Data().DailyAdsRewarded && !IsToday(level)) {
        if (co_await Advertisement::Rewarded().ShowAsync() != AdDisplayResult::Success) {
            // A Continue from a won stage may have put the overlay up: the player is taken
            // to the calendar, never left under a covered screen.
            if (OnStageOrBonusGame())
                co_await RunDailyFlow();
            else
                HideOverlayLater();
            NativeUIManager::ShowDialog(DailyUtils::GetText("error_NoAd"),
                                        DailyUtils::GetText("error_AdNotAvailable"));
            co_return;
        }
    }

    co_await ShowOverlay();
    std::optional<MonthData> month = co_await LoadMonthJson(level.Year, level.Month);
    std::optional<std::string> levelId = MapperDailyLevels(month, level.Day, level.Stage);
    // The level's event handlers read this member, so it must be set before SubscribeLevel. It is
    // empty only when no id was found, and that case returns below before any asset path is built
    // from it.
    _levelPath = levelId.value_or("");

    // One bundle at a time: the previous one goes, with everything read from it.
    _bundle.reset();
    if (levelId) _bundle = co_await _contentManager->GetLevel(*levelId);
    // Launched rather than awaited, so the later stages do not hold this one back. It comes after
    // GetLevel so that the stage about to be played is fetched first.
    Launch(PreloadStageLevels(level), "DailyFlow.PreloadStageLevels");
    if (!levelId || !_bundle) {
        engine::Log::Error("Daily stage {} of {} cannot be had", level.Stage, level.ToString());
        Launch(OpenConnectionProblemPopupOnDaily(), "DailyFlow.OpenConnectionProblemPopupOnDaily");
        co_return;
    }

    // For stage 2 of 3 and the text "Stage" this gives "Stage: 2/3".
    std::string name = fmt::format("{}: {}/{}", DailyUtils::GetText("texts_stage"), level.Stage,
                                   Config::LevelStages());
    LevelData data(_bundle, std::move(name),
                   std::make_shared<LevelTimeData>(StageTime, StageMissClickTime),
                   _boostersController.get(), "assets/sprites/game/" + _levelPath + "u.jpg",
                   "assets/sprites/game/" + _levelPath + "d.jpg",
                   "assets/sprites/game/" + _levelPath + ".json", false);

    // A level without differences leaves the context null and so shares the failure branch with a
    // screen that did not open. The order of the tests matters: Run and Controller are reached
    // only with a context.
    bool playable = co_await data.HasDifferences();
    auto context = playable ? std::make_shared<GameContext>(_game, data) : nullptr;
    if (!context || !co_await _runner.Run(context) || !context->Controller()) {
        engine::Log::Error("Daily stage {} cannot be played", _levelPath);
        // Fetched again on the next try instead of failing the same way for good.
        _bundle.reset();
        _contentManager->DeleteLevel(_levelPath);
        Launch(OpenConnectionProblemPopupOnDaily(), "DailyFlow.OpenConnectionProblemPopupOnDaily");
        co_return;
    }
    // The calendar's controller and subscriptions are let go only once the stage screen is up;
    // every failed start above returns with them untouched.
    _dailyController = nullptr;
    _calendarEvents.Clear();
    HideOverlayLater();
    DailyOpenedEvent(_levelPath);
    SubscribeLevel(*context->Controller());
}

// Clearing first keeps handlers of an earlier level from firing beside the new ones. The handlers
// capture only this and read _levelPath when the event arrives, not when they are subscribed.
void DailyFlow::SubscribeLevel(GameModuleController& level) {
    _levelEvents.Clear();
    _levelEvents +=
        level.OnPausePopupHomeClicked.Subscribe([this] { PausePopupHomeClickedEvent(_levelPath); });
    _levelEvents += level.OnFreezeClicked.Subscribe([this] { FreezeClickedEvent(_levelPath); });
    _levelEvents += level.OnFreezeUsed.Subscribe([this] { FreezeUsedEvent(_levelPath); });
    _levelEvents += level.OnHintClicked.Subscribe([this] { HintClickedEvent(_levelPath); });
    _levelEvents += level.OnHintUsed.Subscribe([this] { HintUsedEvent(_levelPath); });
    _levelEvents += level.OnTryAgainUsed.Subscribe([this] { TryAgainUsed(_levelPath); });
    _levelEvents += level.OnHomeClicked.Subscribe([this] { OpenMainFlow(); });
    _levelEvents += level.OnPointClicked.Subscribe([this] { PointClickedEvent(); });
    // LevelFinished takes the path by value, so its coroutine keeps its own copy even if
    // _levelPath changes while it is suspended.
    _levelEvents += level.OnLevelFinished.Subscribe([this](int seconds) {
        Launch(LevelFinished(seconds, _levelPath), "DailyFlow.LevelFinished");
    });
    _levelEvents += level.ZoomChanged.Subscribe([this] { ZoomChangedEvent(_levelPath); });
    _levelEvents += level.OnAddTime.Subscribe([this] { AddTimeEvent(); });
}

// Loads the rest of the day one stage after another: from stage 1 of 3 it asks for 2 and then 3,
// and from the last stage for nothing. A stage without an id is skipped, and _contentManager is
// tested anew in each round because the task suspends in between.
engine::Task<> DailyFlow::PreloadStageLevels(DailyLevel dailyLevel) {
    std::optional<MonthData> month = co_await LoadMonthJson(dailyLevel.Year, dailyLevel.Month);
    for (int stage = dailyLevel.Stage + 1; stage <= Config::LevelStages(); ++stage) {
        std::optional<std::string> id = MapperDailyLevels(month, dailyLevel.Day, stage);
        if (id && _contentManager) co_await _contentManager->LoadLevel(*id);
    }
}

// The won stage is read once, before the progress is stored, so the progress, the event, the popup
// and the last-stage test all speak of the same stage. Storing comes before Save, so the save is
// asked for with the new progress in place.
engine::Task<> DailyFlow::LevelFinished(int time, std::string levelPath) {
    _contentManager->DeleteLevel(_levelPath);
    DailyLevel won = GetDailyLevel();
    bool today = IsToday(won);
    _dailyRepository->SetDailyLevelProgress(won);
    PlayServiceManager::Save();
    DailyCompletedEvent(time, levelPath, won.Stage);

    // One ad per step: when Continue will lead to a rewarded ad, the button shows the icon and the
    // interstitial is left out. Today's stage, or DailyAdsRewarded off, gives the interstitial and
    // no icon.
    bool adIcon = !today && RemoteGameConfig::Data().DailyAdsRewarded;
    if (!adIcon) co_await AdsController::ShowIndependentInterstitial();

    StageCompleteData data{.Popup = {.GameRepository = _gameDataRepository,
                                     .QuestRepository = _questRepository,
                                     .Provider = _dailyQuestConfigProvider},
                           .Stage = won.Stage,
                           .IsContinueButtonAdIconActive = adIcon};
    auto context =
        PopupManager::OpenWithResult<StageCompletePopup, StageCompleteData, StageCompleteResult>(
            data);
    // A popup that could not be opened counts as Default and so leads to the main flow, not to a
    // wait that never ends.
    StageCompleteResult choice =
        context ? co_await context->WaitForResult() : StageCompleteResult::Default;

    if (choice != StageCompleteResult::Continue) {
        OpenMainFlow();
        co_return;
    }
    // With three stages, a win of stage 1 or 2 starts the next request, which asks GetDailyLevel
    // afresh and so depends on the progress stored above. Stage 3 falls through to the calendar.
    if (won.Stage < Config::LevelStages()) {
        Launch(OnDailyLevelClick(), "DailyFlow.OnDailyLevelClick");
        co_return;
    }
    co_await RunDailyFlow();
    // The month popup is launched, not awaited, so the overlay is taken away half a second later
    // whether or not the popup is still open.
    if (_monthSelectedCurrentArgs.Completed())
        Launch(OpenMonthCompletePopUp(), "DailyFlow.OpenMonthCompletePopUp");
    co_await engine::Delay(500ms);
    HideOverlayLater();
}

engine::Task<> DailyFlow::OpenConnectionProblemPopupOnDaily() {
    // The popup must be seen and tapped: nothing may stay over it.
    HideOverlayLater();
    ConnectionProblemResult choice = co_await ConnectionProblemPopup::Ask();
    // A retry runs the whole route again, connection check included. Launching it lets this task
    // end, so repeated failures do not pile up as tasks waiting on one another. Any other answer
    // goes to the main flow.
    if (choice == ConnectionProblemResult::TryAgain)
        Launch(OnDailyLevelClick(), "DailyFlow.OnDailyLevelClick");
    else
        OpenMainFlow();
}

}  // namespace hm::daily

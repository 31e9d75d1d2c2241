// The daily flow's bonus route: the storage screen, the choice of a month's bonus level with
// its rewarded-ad gate, the bonus game itself, the score into the bonus store and the result
// popup with what follows it.

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/levels/content_manager.h"
#include "content/levels/level_data.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"
#include "daily/flow/daily_flow.h"
#include "foundation/lifecycle/loading_screen.h"
#include "game/economy/boosters_controller.h"
#include "meta/settings/cross_promo_popup.h"
#include "ui/native/native_ui_manager.h"
#include "ui/views/popup_manager.h"

namespace hm::daily {

using namespace std::chrono_literals;

namespace {

// What a wrong tap would cost; the bonus game never charges it.
constexpr auto BonusMissClickTime = 30s;

}  // namespace

engine::Task<> DailyFlow::OpenBonusStorage() {
    auto context = std::make_shared<BonusStorageContext>(_bonus);
    if (!co_await _runner.Run(context) || !context->Controller()) {
        engine::Log::Error("The bonus storage screen could not be shown");
        co_return;
    }
    _dailyController = nullptr;
    _calendarEvents.Clear();
    _storageEvents.Clear();
    _storageEvents += context->Controller()->HomeClicked.Subscribe([this] { OpenMainFlow(); });
    _storageEvents +=
        context->Controller()->BonusLevelChoosed.Subscribe([this](const BonusGameLevelData& data) {
            Launch(OnBonusLevelChoosed(data, true), "DailyFlow.OnBonusLevelChoosed");
        });
}

void DailyFlow::ChooseBonusLevel(int year, int month, bool available, bool isAfterReward) {
    if (!_bonusRepository) return;
    Launch(
        OnBonusLevelChoosed(_bonusRepository->GetBonusLevel(year, month, available), isAfterReward),
        "DailyFlow.OnBonusLevelChoosed");
}

engine::Task<> DailyFlow::OnBonusLevelChoosed(BonusGameLevelData bonusLevelData,
                                              bool isAfterReward) {
    try {
        co_await BonusRequest(bonusLevelData, isAfterReward);
    } catch (const engine::Canceled&) {
        throw;
    } catch (const std::exception& failure) {
        engine::Log::Error("The bonus level of {} could not be started: {}",
                           bonusLevelData.ToString(), failure.what());
        Launch(OpenConnectionProblemPopupOnBonus(bonusLevelData),
               "DailyFlow.OpenConnectionProblemPopupOnBonus");
    }
}

engine::Task<> DailyFlow::BonusRequest(BonusGameLevelData data, bool isAfterReward) {
    if (!RemoteGameConfig::Data().IsPlayOffline && !IsReachable()) {
        Launch(OpenConnectionProblemPopupOnBonus(data),
               "DailyFlow.OpenConnectionProblemPopupOnBonus");
        co_return;
    }
    if (isAfterReward &&
        co_await Advertisement::Rewarded().ShowAsync() != AdDisplayResult::Success) {
        NativeUIManager::ShowDialog(DailyUtils::GetText("error_NoAd"),
                                    DailyUtils::GetText("error_AdNotAvailable"));
        // The player stays on the screen the choice was made from, uncovered.
        co_await TransitionManager::HideOverlay();
        co_return;
    }

    co_await ShowOverlay();
    std::optional<MonthData> month = co_await LoadMonthJson(data.Year, data.Month);
    std::optional<std::string> id = BonusLevelIdOf(month);

    // One bundle at a time: the previous one goes, with everything read from it.
    _bundle.reset();
    if (id) _bundle = co_await _contentManagerBonus->GetLevel(*id);
    if (!id || !_bundle) {
        engine::Log::Error("The bonus level of {} cannot be had", data.ToString());
        Launch(OpenConnectionProblemPopupOnBonus(data),
               "DailyFlow.OpenConnectionProblemPopupOnBonus");
        co_return;
    }

    std::string base = "assets/sprites/game/" + *id;
    LevelData level(_bundle, DailyUtils::GetText("daily_bonus_level"),
                    std::make_shared<LevelTimeData>(std::chrono::seconds(Config::BonusLevelTime),
                                                    BonusMissClickTime),
                    _boostersController.get(), base + "u.jpg", base + "d.jpg", base + ".json",
                    false);
    bool playable = co_await level.HasDifferences();
    auto context = playable ? std::make_shared<BonusGameContext>(_gameBonus, level) : nullptr;
    if (!context || !co_await _runner.Run(context) || !context->Controller()) {
        engine::Log::Error("The bonus level {} cannot be played", *id);
        // Fetched again on the next try instead of failing the same way for good.
        _bundle.reset();
        _contentManagerBonus->DeleteLevel(*id);
        Launch(OpenConnectionProblemPopupOnBonus(data),
               "DailyFlow.OpenConnectionProblemPopupOnBonus");
        co_return;
    }
    _dailyController = nullptr;
    _calendarEvents.Clear();
    _storageEvents.Clear();
    HideOverlayLater();
    Analytics::SendCustomEvent("BonusLevelStarted");
    SubscribeBonusGame(*context->Controller(), data, *id);
}

void DailyFlow::SubscribeBonusGame(BonusGameModuleController& controller, BonusGameLevelData data,
                                   std::string bonusLevelId) {
    _levelEvents.Clear();
    _levelEvents += controller.OnHomeClicked.Subscribe([this] { OpenMainFlow(); });
    _levelEvents += controller.OnLevelFinished.Subscribe([this, data, bonusLevelId](int score) {
        Launch(BonusLevelFinished(score, data, bonusLevelId), "DailyFlow.BonusLevelFinished");
    });
}

engine::Task<> DailyFlow::BonusLevelFinished(int score, BonusGameLevelData data,
                                             std::string bonusLevelId) {
    _levelEvents.Clear();
    // The latest score stands, also below an earlier one.
    _bonusRepository->SetBonusProgress(data.Year, data.Month, score);
    int stored =
        _bonusRepository->GetBonusLevel(data.Year, data.Month, data.Available).MaxFoundDifferences;
    auto context = PopupManager::OpenWithResult<BonusCompletePopup, BonusCompleteData,
                                                BonusCompleteResult::Value>(
        {.GameRepository = _gameDataRepository, .Score = stored});
    BonusCompleteResult::Value choice =
        context ? co_await context->WaitForResult() : BonusCompleteResult::Default;

    ContentManager* bonusContent = _contentManagerBonus.get();
    switch (choice) {
        case BonusCompleteResult::Default:
        case BonusCompleteResult::Home:
            OpenMainFlow();
            if (bonusContent) bonusContent->DeleteLevel(bonusLevelId);
            break;
        case BonusCompleteResult::Continue:
            co_await RunDailyFlow();
            HideOverlayLater();
            if (_contentManagerBonus.get() == bonusContent && bonusContent)
                bonusContent->DeleteLevel(bonusLevelId);
            break;
        case BonusCompleteResult::TryAgain:
            // The bundle stays cached, so the retry reads it from there.
            co_await RunDailyFlow();
            co_await OnBonusLevelChoosed(data, true);
            break;
    }
}

engine::Task<> DailyFlow::OpenConnectionProblemPopupOnBonus(BonusGameLevelData bonusLevelData) {
    // The popup must be seen and tapped: nothing may stay over it.
    HideOverlayLater();
    ConnectionProblemResult choice = co_await ConnectionProblemPopup::Ask();
    if (choice == ConnectionProblemResult::TryAgain)
        // A retry asks for no ad: the player has seen one for this choice, or needed none.
        Launch(OnBonusLevelChoosed(bonusLevelData, false), "DailyFlow.OnBonusLevelChoosed");
    else
        OpenMainFlow();
}

}  // namespace hm::daily

// What the daily flow reports of a stage: analytics events and quest progress.

#include "ads_analytics/analytics/analytics.h"
#include "daily/data/daily_config.h"
#include "daily/flow/daily_flow.h"
#include "foundation/records/game_data_repository.h"
#include "meta/quests/daily_quest_handler.h"
#include "meta/quests/daily_quest_types.h"

namespace hm::daily {

namespace {

void SendNamed(const char* event, const std::string& levelPath) {
    Analytics::SendCustomEvent(event, EventParams{{"Name", levelPath}});
}

}  // namespace

// Without a quest handler the progress is dropped silently, while the analytics events sent beside
// it still go out.
void DailyFlow::Report(DailyQuestType type, int value, DailyQuestAchievementType test) {
    if (_dailyQuestHandler) _dailyQuestHandler->UpdateProgress(type, value, test);
}

// The flag is a pointer to a member, not a value: the caller picks the GameData field that belongs
// to the event, and _reports applies it to a GameData object.
void DailyFlow::SendFirstTime(bool GameData::* flag, const char* name,
                              const std::string& levelPath) {
    _reports.SendFirstTime(flag, name, EventParams{{"Name", levelPath}});
}

void DailyFlow::DailyOpenedEvent(const std::string& levelPath) {
    Analytics::SendCustomEvent("DailyChallengeStarted");
    SendFirstTime(&GameData::FirstDailyOpened, "First_DailyChallenge_Opened", levelPath);
}

// Runs for every won stage, but only the quest reports count every stage. With three stages,
// winning stage 1 or 2 returns after them, and stage 3 also sends the completed event and its
// first-time variant. The time goes with the Less test, as a quicker win is the better one.
void DailyFlow::DailyCompletedEvent(int time, const std::string& levelPath, int stage) {
    Report(DailyQuestType::DailyStageCompletion, 0, DailyQuestAchievementType::None);
    Report(DailyQuestType::LevelCompletionTime, time, DailyQuestAchievementType::Less);
    if (stage < Config::LevelStages()) return;
    Analytics::SendCustomEvent("DailyChallengeCompleted");
    SendFirstTime(&GameData::FirstDailyCompleted, "First_DailyChallenge_Completed", levelPath);
}

void DailyFlow::HintClickedEvent(const std::string& levelPath) {
    // The stock is read at the click, so a count of 1 sends "Hint" and 0 sends "RewardedHint". A
    // missing repository counts as an empty stock.
    bool inStock = _gameDataRepository && _gameDataRepository->HintCount() > 0;
    SendNamed(inStock ? "Hint" : "RewardedHint", levelPath);
}

void DailyFlow::HintUsedEvent(const std::string& levelPath) {
    Report(DailyQuestType::HintUsing, 0, DailyQuestAchievementType::None);
    SendNamed("hint_used", levelPath);
    Analytics::SendCustomEvent("RewardedDailyHint");
    SendFirstTime(&GameData::FirstHintUsed, "First_Hint_Use", levelPath);
}

void DailyFlow::FreezeClickedEvent(const std::string& levelPath) {
    // Same rule as for hints: one freeze or more in stock sends "Freeze", none or no repository
    // sends "RewardedFreeze".
    bool inStock = _gameDataRepository && _gameDataRepository->FreezeCount() > 0;
    SendNamed(inStock ? "Freeze" : "RewardedFreeze", levelPath);
}

void DailyFlow::FreezeUsedEvent(const std::string& levelPath) {
    Report(DailyQuestType::FreezeUsing, 0, DailyQuestAchievementType::None);
    SendNamed("freeze_used", levelPath);
    SendFirstTime(&GameData::FirstFreezeUsed, "First_Freeze_Used", levelPath);
}

void DailyFlow::TryAgainUsed(const std::string& levelPath) {
    SendFirstTime(&GameData::FirstTryAgainUsed, "First_TryAgain_Used", levelPath);
}

void DailyFlow::PausePopupHomeClickedEvent(const std::string& levelPath) {
    SendNamed("DailyChallenge_Pause_MainScreen", levelPath);
    SendFirstTime(&GameData::PauseScreenMainScreenUsed, "PauseScreen_MainScreen", levelPath);
}

void DailyFlow::ZoomChangedEvent(const std::string& levelPath) {
    // Zoom can change many times within one level, so FirstZoomOf decides per level path whether
    // the quest and "ZoomUsed" hear of it. The first-time event stays outside that condition and
    // relies on its own flag.
    if (_reports.FirstZoomOf(levelPath)) {
        Report(DailyQuestType::ZoomUsing, 0, DailyQuestAchievementType::None);
        SendNamed("ZoomUsed", levelPath);
    }
    SendFirstTime(&GameData::IsZoomActivated, "ZoomActivated", levelPath);
}

void DailyFlow::PointClickedEvent() {
    // Finding a difference moves the quest and the count in _reports, but sends no analytics event
    // from here.
    Report(DailyQuestType::ItemFinding, 0, DailyQuestAchievementType::None);
    _reports.CountFoundDifference(std::nullopt);
}

void DailyFlow::AddTimeEvent() {
    Analytics::SendCustomEvent("RewardedDailyAdditTime");
}

}  // namespace hm::daily

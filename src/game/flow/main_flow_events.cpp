// The main flow's analytics events and the level events it follows.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/records/game_data_repository.h"
#include "game/flow/main_flow.h"
#include "meta/quests/daily_quest_types.h"

namespace hm {

namespace {
// A linear scan, so an empty list lists no level.
bool Listed(const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
}
}  // namespace

// The time is rounded to whole seconds but still sent as a double, so 12.5 goes out as 13.0.
void MainFlow::SendLobbyOpenFirstTime() {
    double seconds = std::round(static_cast<double>(AppRoot::TimeUntilStart()));
    Analytics::SendCustomEvent("lobby_open_first_time", EventParams{{"Time", seconds}});
}

// `context` must not be null, because a string is built from it. LevelFinished passes "Continue"
// when the player goes straight on to the next level.
void MainFlow::SendLevelStarted(const char* context) {
    Analytics::SendCustomEvent("LevelStarted", EventParams{{"Level", _currentLevel},
                                                           {"Name", _levelPath},
                                                           {"Context", std::string(context)}});
}

// Level and path are read at the moment of sending, so both members must already describe the
// level meant. PlayRequest and LevelFinished set them as a pair for this reason.
void MainFlow::SendLevelEvent(const std::string& name) {
    Analytics::SendCustomEvent(name, EventParams{{"Level", _currentLevel}, {"Name", _levelPath}});
}

// Sends nothing for a level outside the configured list. For level 5, "Level_{0}_started" goes out
// as "Level_5_started", with the unfilled pattern as the last argument. The pattern is checked at
// run time, so a malformed one throws instead of failing the build.
void MainFlow::SendNumberedLevelEvent(const char* pattern) {
    if (!Listed(AnalyticsData::StartedAndCompletedLevels(), _currentLevel)) return;
    Analytics::SendCustomEvent(fmt::format(fmt::runtime(pattern), _currentLevel), nullptr,
                               std::string(pattern));
}

void MainFlow::SendLevelAchieved(double levelTime) {
    // The fraction is cut off, not rounded: 83.9 seconds are reported as 83.
    auto seconds = static_cast<std::int32_t>(levelTime);
    Analytics::SendCustomEvent(
        "LevelAchieved",
        EventParams{{"Level", _currentLevel}, {"Name", _levelPath}, {"Time", seconds}});
    if (Listed(AnalyticsData::LevelAchived(), _currentLevel))
        Analytics::SendCustomEvent(fmt::format("level_{0}_achieved", _currentLevel),
                                   EventParams{{"Name", _levelPath}, {"Time", seconds}},
                                   std::string("level_{0}_achieved"));
}

// `flag` selects which bool of GameData belongs to this event, so each event name needs its own
// flag.
void MainFlow::SendFirstTime(bool GameData::* flag, const char* name) {
    _reports.SendFirstTime(flag, name, EventParams{{"Level", _currentLevel}, {"Name", _levelPath}});
}

// The quest step and "ZoomUsed" depend on FirstZoomOf for this level's path, while the first-time
// event is handed to `_reports` on every change.
void MainFlow::OnZoomChanged() {
    if (_reports.FirstZoomOf(_levelPath)) {
        ReportQuest(static_cast<int>(DailyQuestType::ZoomUsing));
        SendLevelEvent("ZoomUsed");
    }
    SendFirstTime(&GameData::IsZoomActivated, "ZoomActivated");
}

void MainFlow::OnPointClicked() {
    ReportQuest(static_cast<int>(DailyQuestType::ItemFinding));
    // The name is passed with its placeholder unfilled; no number is put in here.
    _reports.CountFoundDifference(std::string("dif_{0}_found"));
}

void MainFlow::SubscribeLevel(LevelEvents& events) {
    // The previous level's subscriptions go first, so a handler is not left listening to an
    // earlier screen.
    _levelEvents.Clear();
    _levelEvents += events.OnPausePopupHomeClicked.Subscribe(
        [this] { SendFirstTime(&GameData::PauseScreenMainScreenUsed, "PauseScreen_MainScreen"); });
    _levelEvents += events.OnFreezeClicked.Subscribe([this] {
        // The count is read at the click: with none left, the event is named for the rewarded way
        // of getting a freeze.
        SendLevelEvent(_gameRepository->FreezeCount() != 0 ? "Freeze" : "RewardedFreeze");
    });
    _levelEvents += events.OnFreezeUsed.Subscribe([this] {
        ReportQuest(static_cast<int>(DailyQuestType::FreezeUsing));
        SendLevelEvent("freeze_used");
        SendFirstTime(&GameData::FirstFreezeUsed, "First_Freeze_Used");
    });
    _levelEvents += events.OnHintClicked.Subscribe(
        [this] { SendLevelEvent(_gameRepository->HintCount() != 0 ? "Hint" : "RewardedHint"); });
    _levelEvents += events.OnHintUsed.Subscribe([this] {
        ReportQuest(static_cast<int>(DailyQuestType::HintUsing));
        SendLevelEvent("hint_used");
        SendFirstTime(&GameData::FirstHintUsed, "First_Hint_Use");
    });
    _levelEvents += events.OnTryAgainUsed.Subscribe(
        [this] { SendFirstTime(&GameData::FirstTryAgainUsed, "First_TryAgain_Used"); });
    _levelEvents += events.ZoomChanged.Subscribe([this] { OnZoomChanged(); });
    _levelEvents += events.OnMissClick.Subscribe([this] { SendLevelEvent("Game_Item_Missclick"); });
    _levelEvents += events.OnLevelRestart.Subscribe([this] { SendLevelEvent("LevelRestart"); });
    _levelEvents += events.OnTimeIsUp.Subscribe([this] { SendLevelEvent("Game_Time_Over"); });
    _levelEvents += events.OnPointClicked.Subscribe([this] { OnPointClicked(); });
    // The handler is a plain callback and cannot await, so the coroutine is handed to `_tasks`.
    _levelEvents +=
        events.OnHomeClicked.Subscribe([this] { _tasks.Start(OpenLobby(), "MainFlow.OpenLobby"); });
    _levelEvents += events.OnLevelFinished.Subscribe([this](double levelTime) {
        _tasks.Start(LevelFinished(levelTime), "MainFlow.LevelFinished");
    });
}

}  // namespace hm

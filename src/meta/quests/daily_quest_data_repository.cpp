/*
 * Keeps the day's quest progress as fractions and starts it afresh when the local date changes.
 * Reads and counts run CheckResetAllData first, then look at the record or change it through an
 * update bridge. Repetitions are not stored: they are worked out from the fraction and the current
 * repetition count each time.
 */
#include "meta/quests/daily_quest_data_repository.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/runtime/runtime.h"

namespace hm {

date::local_seconds DailyQuestDataRepository::LocalNow() {
    auto now = engine::Runtime::Get().LocalNow();
    return date::local_seconds{std::chrono::floor<std::chrono::seconds>(now.time_since_epoch())};
}

int DailyQuestDataRepository::RepetitionsDone(float progress, int repetitionCount) {
    // The fraction comes from the stored record and the count from the content server: a
    // fraction that is no number or lies outside 0..1 counts as none or all of them, and the
    // product is taken where it cannot overflow.
    double fraction = std::isnan(progress) ? 0.0 : std::clamp(double{progress}, 0.0, 1.0);
    // Rounding matters because the fraction is a float: 7 of 10 is stored as about 0.69999999, and
    // cutting the product off would give 6.
    return static_cast<int>(std::lround(fraction * repetitionCount));
}

void DailyQuestDataRepository::CheckResetAllData() {
    // Whole dates are compared, not elapsed time: 23:59 and 00:01 two minutes later differ, while
    // 00:01 and 23:59 of one day do not.
    if (date::floor<date::days>(Data().lastResetDateTime) != date::floor<date::days>(LocalNow()))
        ResetAllData();
}

void DailyQuestDataRepository::ResetAllData() {
    auto bridge = GetUpdateBridge();
    bridge->dailyQuestProgress.clear();
    // Without the new stamp, the next access would find an old date and clear the progress again.
    bridge->lastResetDateTime = LocalNow();
}

const std::map<std::string, DailyQuestProgressEntry>&
DailyQuestDataRepository::DailyQuestProgress() {
    CheckResetAllData();
    return Data().dailyQuestProgress;
}

bool DailyQuestDataRepository::IncreaseQuestProgress(const std::string& questName,
                                                     int repetitionCount) {
    CheckResetAllData();
    auto bridge = GetUpdateBridge();
    // A name not seen today gets a new entry with zero progress here.
    DailyQuestProgressEntry& entry = bridge->dailyQuestProgress[questName];
    if (entry.isCompleted) return true;
    // Widened before adding, since the count can already be the largest int. With 3 repetitions
    // the calls store 1/3 and 2/3, and the third completes the quest. If the count changes from 2
    // to 4 at one half done, that half reads as 2 and the next report stores 3/4.
    std::int64_t done = std::int64_t{RepetitionsDone(entry.progress, repetitionCount)} + 1;
    if (done < repetitionCount) {
        entry = {static_cast<float>(done) / static_cast<float>(repetitionCount), false, false};
        return false;
    }
    entry = {1, true, false};
    return true;
}

void DailyQuestDataRepository::SetQuestRewardReceiving(const std::string& questName) {
    CheckResetAllData();
    auto bridge = GetUpdateBridge();
    // Looked up with find so that an unknown name does not create an entry.
    auto found = bridge->dailyQuestProgress.find(questName);
    if (found != bridge->dailyQuestProgress.end()) found->second.isRewardReceived = true;
}

// Reading through DailyQuestProgress applies the reset first, so a reward left over from yesterday
// is not reported.
bool DailyQuestDataRepository::CheckUnreceivedReward() {
    for (const auto& [name, entry] : DailyQuestProgress())
        if (entry.isCompleted && !entry.isRewardReceived) return true;
    return false;
}

}  // namespace hm

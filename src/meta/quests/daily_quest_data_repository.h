#pragma once

#include <map>
#include <string>

#include "foundation/records/base_repository.h"
#include "meta/quests/daily_quest_data.h"

namespace hm {

// The store of the day's quest progress. Every operation but LastResetDateTime first empties
// the record when the local date has changed since the last reset, in either direction, so the
// first access of each new day starts with no progress at all.
class DailyQuestDataRepository : public BaseRepository<DailyQuestData> {
public:
    DailyQuestDataRepository() : BaseRepository("DailyQuestDataRepository/DailyQuestData.dat") {}

    const std::map<std::string, DailyQuestProgressEntry>& DailyQuestProgress();
    // Counts one repetition; true when the quest is completed afterwards (also when it already
    // was). A repetition count of 1 or less completes it at once.
    bool IncreaseQuestProgress(const std::string& questName, int repetitionCount);
    void SetQuestRewardReceiving(const std::string& questName);
    bool CheckUnreceivedReward();
    void CheckResetAllData();
    void ResetAllData();
    date::local_seconds LastResetDateTime() const { return Data().lastResetDateTime; }

    // The progress count that a stored fraction stands for.
    static int RepetitionsDone(float progress, int repetitionCount);

private:
    static date::local_seconds LocalNow();
};

}  // namespace hm

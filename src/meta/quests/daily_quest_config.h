#pragma once

// The quest configuration: a JSON object whose "dailyQuests" array lists the quests in display
// order. An entry whose "questType" names no quest kind (blank, misspelt or a number) is
// dropped; a name given twice keeps the later entry.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "meta/quests/daily_quest_types.h"

namespace hm {

// One entry as read.
struct DailyQuestDTO {
    std::string subQuestType;  // the quest's name
    std::string questType;     // a kind's name, as written
    int achievementValue = 0;
    int repetitionCount = 0;
    int rewardValue = 0;

    DailyQuestType QuestType() const;
    const std::string& SubQuestType() const { return subQuestType; }
    const std::string& QuestTypeString() const { return questType; }
};

// One active quest.
struct DailyQuest {
    int order = 0;  // index of its entry in the file, dropped entries counted
    DailyQuestType questType = DailyQuestType::None;
    int achievementValue = 0;
    int repetitionCount = 0;
    int rewardValue = 0;
};

struct DailyQuestConfig {
    std::vector<DailyQuestDTO> dailyQuests;
    // Filled once the whole file has been read. Ordered by name, the order every walk over
    // the quests follows.
    std::map<std::string, DailyQuest> DailyQuests;

    const std::vector<DailyQuestDTO>& DailyQuestsList() const { return dailyQuests; }
    void AfterRead();

    // A file that is not an object with a "dailyQuests" array is refused; inside it, a
    // value of the wrong type reads as its default, so one bad entry costs only itself.
    static engine::Result<DailyQuestConfig> Parse(std::string_view json);
};

}  // namespace hm

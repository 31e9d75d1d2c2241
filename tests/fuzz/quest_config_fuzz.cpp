// The daily quest configuration from the content server, read and then applied as the quest
// popup and the progress record do: one quest done again and again, its target tested.

#include <climits>

#include "fuzz_support.h"
#include "meta/quests/daily_quest_config.h"
#include "meta/quests/daily_quest_data_repository.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto config = hm::DailyQuestConfig::Parse(fuzz::Text(data, size));
    if (!config) return 0;
    FUZZ_CHECK(config->DailyQuests.size() <= config->DailyQuestsList().size());
    for (const auto& [name, quest] : config->DailyQuests) {
        FUZZ_CHECK(quest.order >= 0 &&
                   quest.order < static_cast<int>(config->DailyQuestsList().size()));
        for (float progress : {0.0f, 0.5f, 1.0f}) {
            int done =
                hm::DailyQuestDataRepository::RepetitionsDone(progress, quest.repetitionCount);
            (void)done;
        }
        for (int value : {INT_MIN, 0, quest.achievementValue, INT_MAX}) {
            for (auto test :
                 {hm::DailyQuestAchievementType::None, hm::DailyQuestAchievementType::Less,
                  hm::DailyQuestAchievementType::More})
                (void)hm::PassesAchievement(test, value, quest.achievementValue);
        }
    }
    return 0;
}

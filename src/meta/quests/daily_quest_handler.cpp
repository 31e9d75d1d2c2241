/*
 * Matches gameplay reports with the configured quests and counts them in the repository. A quest
 * advances only if it is in the current configuration, its asset item has the right kind and it is
 * not yet complete. QuestCompleted is raised by the report that finishes a quest, while
 * CountGoodDay writes to the repository directly and raises nothing.
 */
#include "meta/quests/daily_quest_handler.h"

namespace hm {

void DailyQuestHandler::UpdateProgress(DailyQuestType type, int achievementValue,
                                       DailyQuestAchievementType achievementType) {
    // The local pointer keeps this configuration alive for the whole loop, even if a download
    // replaces it in the provider.
    auto config = _provider ? _provider->ActualConfig() : nullptr;
    if (!config) return;
    for (const auto& [name, quest] : config->DailyQuests) {
        auto item = _assetItems.find(name);
        if (item == _assetItems.end() || item->second.type != type) continue;
        const auto& progress = _repository->DailyQuestProgress();
        // IncreaseQuestProgress also answers true for a finished quest, so without this check
        // every further report would raise QuestCompleted again.
        if (auto entry = progress.find(name); entry != progress.end() && entry->second.isCompleted)
            continue;
        // The reporter chooses the test and the configuration the target: a report of 45 with Less
        // counts for a target of 60.
        if (!PassesAchievement(achievementType, achievementValue, quest.achievementValue)) continue;
        if (_repository->IncreaseQuestProgress(name, quest.repetitionCount))
            QuestCompleted.Raise(name);
    }
}

void DailyQuestHandler::UpdateProgressForUniqueQuest(const std::string& questName) {
    auto item = _assetItems.find(questName);
    if (item == _assetItems.end() || item->second.type != DailyQuestType::Unique) return;
    auto config = _provider ? _provider->ActualConfig() : nullptr;
    if (!config) return;
    auto quest = config->DailyQuests.find(questName);
    if (quest == config->DailyQuests.end()) return;
    const auto& progress = _repository->DailyQuestProgress();
    if (auto entry = progress.find(questName); entry != progress.end() && entry->second.isCompleted)
        return;
    if (_repository->IncreaseQuestProgress(questName, quest->second.repetitionCount))
        QuestCompleted.Raise(questName);
}

void CountGoodDay(DailyQuestDataRepository& repository) {
    const auto& progress = repository.DailyQuestProgress();
    auto entry = progress.find(kGoodDayQuestName);
    if (entry != progress.end() && (entry->second.isCompleted || entry->second.isRewardReceived))
        return;
    // With a count of 1 the first call completes the quest.
    repository.IncreaseQuestProgress(kGoodDayQuestName, 1);
}

}  // namespace hm

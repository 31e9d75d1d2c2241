#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/event.h"
#include "meta/quests/daily_quest_asset.h"
#include "meta/quests/daily_quest_config_provider.h"
#include "meta/quests/daily_quest_data_repository.h"

namespace hm {

// Turns the gameplay reports of one flow into quest progress: a report of a kind counts for
// every running quest whose asset item has that kind and whose value test passes.
class DailyQuestHandler {
public:
    DailyQuestHandler(std::shared_ptr<DailyQuestConfigProvider> provider,
                      std::map<std::string, DailyQuestAssetItem> assetItems,
                      DailyQuestDataRepository& repository)
        : _provider(std::move(provider)),
          _assetItems(std::move(assetItems)),
          _repository(&repository) {}

    // `achievementValue` is the measured value (0 where there is none).
    void UpdateProgress(DailyQuestType type, int achievementValue,
                        DailyQuestAchievementType achievementType);
    void UpdateProgressForUniqueQuest(const std::string& questName);

    // A report through this handler completed the named quest.
    engine::Event<std::string> QuestCompleted;

private:
    std::shared_ptr<DailyQuestConfigProvider> _provider;
    std::map<std::string, DailyQuestAssetItem> _assetItems;
    DailyQuestDataRepository* _repository;
};

// The quest that completes itself once a day, counted at every main-flow start and at the
// quest popup's midnight.
inline constexpr const char* kGoodDayQuestName = "good_day";
void CountGoodDay(DailyQuestDataRepository& repository);

}  // namespace hm

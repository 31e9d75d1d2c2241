#pragma once

#include <map>
#include <string>
#include <vector>

#include "meta/quests/daily_quest_types.h"

namespace hm {

// One quest's presentation and the kind of report that counts for it.
struct DailyQuestAssetItem {
    std::string name;
    std::string panelTemplate;  // the template of its row in the quest popup
    DailyQuestType type = DailyQuestType::None;
    DailyQuestAchievementType achievementType = DailyQuestAchievementType::None;  // unread
    DailyQuestTransitionType transitionType = DailyQuestTransitionType::None;
    std::string titleLocalizationKey;  // a format whose {0} is the quest's target
};

// The daily quests' settings: cache and content folders, the built-in configuration, and the
// presentation of every quest the game knows.
struct DailyQuestAsset {
    std::string localConfigFolder = "DailyQuestConfigs/";
    std::string remoteConfigFolderAndroid = "Glimmora/DailyQuestAndroid/";
    std::string remoteConfigFolderIOS = "Glimmora/DailyQuestIOS/";
    std::string inbuiltConfigPath = "DailyQuests/daily_quest_config";
    std::vector<DailyQuestAssetItem> dailyQuestAssetItems;

    // The asset of the running application: the game's own quests unless replaced.
    static DailyQuestAsset& Instance();
    static const std::string& LocalConfigFolder() { return Instance().localConfigFolder; }
    static const std::string& RemoteConfigFolder() { return Instance().remoteConfigFolderAndroid; }
    static const std::string& InbuiltConfigPath() { return Instance().inbuiltConfigPath; }
    // A new map from item name to item at every call; a repeated name keeps the first.
    static std::map<std::string, DailyQuestAssetItem> DailyQuestAssetItems();

    // The row template every built-in quest uses.
    static constexpr const char* kPanelTemplate = "DailyQuestPanel";
};

}  // namespace hm

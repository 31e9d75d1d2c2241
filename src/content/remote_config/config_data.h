#pragma once

#include <string>
#include <vector>

namespace hm {

// The game's tuning values, each with its built-in default; the remote configuration replaces
// them key by key.
struct ConfigData {
    std::string LevelsOrder = "order_harrowmere2.json";
    int RateIndexKey = 2;
    int InterStartIndex = 2;
    int InterTimeInterval = 120;  // seconds
    int AvailableDailyMonth = 18;
    int DailyChallengePopupIndex = 11;
    std::string CohortName = "default";
    int MainLevelTimer = 120;  // seconds
    bool IsPlayOffline = true;
    bool DailyAdsRewarded = false;
    bool DailyChallengeTutor = true;
    int baseChestInterval = 7;
    float chestIntervalMultiplier = 1.08f;
    std::vector<int> boosterSet = {1, 0, 1, 0, 1, 0, 1, 0, 0, 1};
    std::vector<int> coinSet = {2, 2, 2, 2, 2};
    bool isBonusProgressEnabled = true;
    int coinsStart = 0;
    bool shopHintRew = true;
    int coinsFreeze = 15;
    int coinsHint = 15;
    bool isDailyQuestsEnabled = true;
    std::string dailyQuestConfigName = "daily_quest_config1.json";
    int dailyQuestTutorIndex = 1;

    // One line per value in declaration order, for the log of an offline start.
    std::string ToString() const;
};

}  // namespace hm

#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace hm {

// The kinds of daily quest, by the gameplay event that counts for them. Stored as numbers;
// configuration files name them.
enum class DailyQuestType {
    None = 0,
    Unique = 1,
    MainLevelCompletion = 2,
    DailyStageCompletion = 3,
    DailyLevelCompletion = 4,
    FreezeUsing = 5,
    HintUsing = 6,
    LevelCompletionTime = 7,
    ZoomUsing = 8,
    ItemFinding = 9,
    GoodDay = 10,
    SaveProgress = 11,
    RewardedVideo = 12,
};

constexpr auto EnumMembers(DailyQuestType) {
    using T = DailyQuestType;
    using N = std::string_view;
    return std::array{std::pair{T::None, N("None")},
                      std::pair{T::Unique, N("Unique")},
                      std::pair{T::MainLevelCompletion, N("MainLevelCompletion")},
                      std::pair{T::DailyStageCompletion, N("DailyStageCompletion")},
                      std::pair{T::DailyLevelCompletion, N("DailyLevelCompletion")},
                      std::pair{T::FreezeUsing, N("FreezeUsing")},
                      std::pair{T::HintUsing, N("HintUsing")},
                      std::pair{T::LevelCompletionTime, N("LevelCompletionTime")},
                      std::pair{T::ZoomUsing, N("ZoomUsing")},
                      std::pair{T::ItemFinding, N("ItemFinding")},
                      std::pair{T::GoodDay, N("GoodDay")},
                      std::pair{T::SaveProgress, N("SaveProgress")},
                      std::pair{T::RewardedVideo, N("RewardedVideo")}};
}

// How a reported value must compare with a quest's achievement value to count: None counts
// every report, Less a value strictly below it, More strictly above; any other value nothing.
enum class DailyQuestAchievementType { None = 0, Less = 1, More = 2 };

// What a quest's play button does: its own action inside the popup, a main level, or the
// daily challenge.
enum class DailyQuestTransitionType { None = 0, MainFlow = 1, DailyFlow = 2 };

// Whether a report of `value` passes `test` against `achievementValue`.
bool PassesAchievement(DailyQuestAchievementType test, int value, int achievementValue);

}  // namespace hm

/*
 * Writes a ConfigData as text, one "name value" line per field under three group headings,
 * choosing the written form by the type of the value.
 */
#include "content/remote_config/config_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace hm {
namespace {
// Capitalised by hand; fmt alone would write true and false in lower case.
std::string Text(bool value) {
    return value ? "True" : "False";
}
// Numbers are joined without brackets or spaces: {1, 0, 1} becomes "1,0,1".
std::string Text(const std::vector<int>& value) {
    return fmt::format("{}", fmt::join(value, ","));
}
// Takes strings, ints and floats; for bool and vector<int> the plain overloads above win, since a
// non-template is preferred on an equal match.
template <typename T>
std::string Text(const T& value) {
    return fmt::format("{}", value);
}
}  // namespace

std::string ConfigData::ToString() const {
    std::string text;
    // Appends to text by reference, so the order of the calls below is the order of the output.
    auto line = [&](std::string_view name, const auto& value) {
        text += fmt::format("{} {}\n", name, Text(value));
    };
    line("LevelsOrder", LevelsOrder);
    line("RateIndexKey", RateIndexKey);
    line("InterStartIndex", InterStartIndex);
    line("InterTimeInterval", InterTimeInterval);
    line("AvailableDailyMonth", AvailableDailyMonth);
    line("DailyChallengePopupIndex", DailyChallengePopupIndex);
    line("CohortName", CohortName);
    line("MainLevelTimer", MainLevelTimer);
    line("IsPlayOffline", IsPlayOffline);
    line("DailyAdsRewarded", DailyAdsRewarded);
    line("DailyChallengeTutor", DailyChallengeTutor);
    text += "--Chest--\n";
    line("baseChestInterval", baseChestInterval);
    line("chestIntervalMultiplier", chestIntervalMultiplier);
    line("boosterSet", boosterSet);
    line("coinSet", coinSet);
    line("isBonusProgressEnabled", isBonusProgressEnabled);
    text += "--Coins--\n";
    line("coinsStart", coinsStart);
    line("shopHintRew", shopHintRew);
    line("coinsFreeze", coinsFreeze);
    line("coinsHint", coinsHint);
    text += "--Quests--\n";
    line("isDailyQuestsEnabled", isDailyQuestsEnabled);
    line("dailyQuestConfigName", dailyQuestConfigName);
    line("dailyQuestTutorIndex", dailyQuestTutorIndex);
    return text;
}

}  // namespace hm

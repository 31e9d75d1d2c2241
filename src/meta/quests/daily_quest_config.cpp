/*
 * Turns quest configuration text into the map of active quests and holds the value test applied to
 * reports. Parse reads the array leniently into plain entries, then AfterRead resolves each kind's
 * name and builds the map the other quest code searches. The map is derived from the list, so
 * AfterRead has to run again after the list changes.
 */
#include "meta/quests/daily_quest_config.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/io/structured_reader.h"
#include "foundation/util/enum_extension.h"

namespace hm {

// Both comparisons are strict: against a target of 60, Less accepts 59 but not 60, and More
// accepts 61 but not 60.
bool PassesAchievement(DailyQuestAchievementType test, int value, int achievementValue) {
    switch (test) {
        case DailyQuestAchievementType::None:
            return true;
        case DailyQuestAchievementType::Less:
            return value < achievementValue;
        case DailyQuestAchievementType::More:
            return value > achievementValue;
    }
    // Reached only by a value that is none of the enumerators, which then counts for nothing.
    return false;
}

DailyQuestType DailyQuestDTO::QuestType() const {
    return EnumExtension::ToEnum(questType, DailyQuestType::None);
}

void DailyQuestConfig::AfterRead() {
    DailyQuests.clear();
    for (std::size_t i = 0; i < dailyQuests.size(); ++i) {
        const DailyQuestDTO& entry = dailyQuests[i];
        DailyQuestType type = entry.QuestType();
        if (type == DailyQuestType::None) continue;
        // The index comes from the full list: if the second of three entries is dropped, the
        // others keep orders 0 and 2. A repeated name overwrites the whole quest, its order
        // included.
        DailyQuests[entry.subQuestType] = DailyQuest{.order = static_cast<int>(i),
                                                     .questType = type,
                                                     .achievementValue = entry.achievementValue,
                                                     .repetitionCount = entry.repetitionCount,
                                                     .rewardValue = entry.rewardValue};
    }
}

namespace {
template <typename T>
T Member(const nlohmann::json& entry, const char* key, T fallback) {
    auto found = entry.find(key);
    if (found == entry.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->template get<std::string>() : fallback;
    } else {
        // A number written with a fraction, even 3.0, is not an integer to the JSON library and
        // gives the fallback.
        if (!found->is_number_integer()) return fallback;
        // Read as 64 bits first so the range can be tested before narrowing: 3000000000 gives the
        // fallback instead of wrapping to a negative int.
        auto value = found->template get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return fallback;
        return static_cast<int>(value);
    }
}
}  // namespace

engine::Result<DailyQuestConfig> DailyQuestConfig::Parse(std::string_view json) {
    auto root = engine::ReadJson(json);
    if (!root) return engine::Error(root.ErrorText());
    auto list = root->find("dailyQuests");
    // The tests run left to right, so the iterator is dereferenced only once it is known to point
    // at a member.
    if (!root->is_object() || list == root->end() || !list->is_array())
        return engine::Error("a quest configuration holds a \"dailyQuests\" array");
    DailyQuestConfig config;
    for (const nlohmann::json& item : *list) {
        DailyQuestDTO entry;
        if (item.is_object()) {
            entry.subQuestType = Member<std::string>(item, "subQuestType", "");
            entry.questType = Member<std::string>(item, "questType", "");
            entry.achievementValue = Member(item, "achievementValue", 0);
            entry.repetitionCount = Member(item, "repetitionCount", 0);
            entry.rewardValue = Member(item, "rewardValue", 0);
        }
        // An item that is no object is still added, as a blank entry: AfterRead drops it, but it
        // holds its place in the numbering.
        config.dailyQuests.push_back(std::move(entry));
    }
    config.AfterRead();
    return config;
}

}  // namespace hm

#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include <date/date.h>

#include "engine/io/record_fields.h"

namespace hm {

// One quest's progress of the day: the fraction of its repetitions done, and the two flags.
struct DailyQuestProgressEntry {
    float progress = 0;
    bool isCompleted = false;
    bool isRewardReceived = false;

    bool operator==(const DailyQuestProgressEntry&) const = default;

    static constexpr std::string_view TypeName = "DailyQuestProgress";
    static constexpr auto Fields = engine::Fields(
        engine::Field("progress", &DailyQuestProgressEntry::progress),
        engine::Field("isCompleted", &DailyQuestProgressEntry::isCompleted),
        engine::Field("isRewardReceived", &DailyQuestProgressEntry::isRewardReceived));
};

// The player's quest progress, "DailyQuestDataRepository/DailyQuestData.dat": the local time of
// the last daily reset (the earliest date in a fresh record) and the entries by quest name.
struct DailyQuestData {
    date::local_seconds lastResetDateTime = date::local_days{date::year{1} / date::January / 1};
    std::map<std::string, DailyQuestProgressEntry> dailyQuestProgress;

    static constexpr std::string_view TypeName = "DailyQuestData";
    static constexpr auto Fields =
        engine::Fields(engine::Field("lastResetDateTime", &DailyQuestData::lastResetDateTime),
                       engine::Field("dailyQuestProgress", &DailyQuestData::dailyQuestProgress));
};

}  // namespace hm

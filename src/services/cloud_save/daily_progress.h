#pragma once

#include <map>
#include <tuple>
#include <utility>

#include "engine/async/task.h"

namespace hm {

// The part of the daily-challenge progress that travels with the cloud save: completed stages
// per calendar day and the bonus-game score per month, as the daily stores last wrote them.
struct DailyProgress {
    std::map<std::tuple<int, int, int>, int> Days;  // (year, month, day) -> completed stages
    std::map<std::pair<int, int>, int> Bonuses;     // (year, month) -> differences found

    bool operator==(const DailyProgress&) const = default;
};

// What the cloud save needs of the daily stores. Main thread only.
class IDailyProgressModel {
public:
    virtual ~IDailyProgressModel() = default;
    // Both maps of the daily save record as last written.
    virtual engine::Task<DailyProgress> Current() = 0;
    // Makes these the record's maps, writes the daily save file once, and brings the stores'
    // working maps up to date at once, so that a store saving before its next fetch cannot
    // write older values over them.
    virtual engine::Task<> Replace(DailyProgress progress) = 0;
};

// Each entry takes the larger of the two values: progress that only one device has made is
// kept, whichever side it is on.
inline DailyProgress MergeByLarger(DailyProgress device, const DailyProgress& cloud) {
    for (const auto& [day, stages] : cloud.Days) {
        auto [entry, added] = device.Days.try_emplace(day, stages);
        if (!added && entry->second < stages) entry->second = stages;
    }
    for (const auto& [month, found] : cloud.Bonuses) {
        auto [entry, added] = device.Bonuses.try_emplace(month, found);
        if (!added && entry->second < found) entry->second = found;
    }
    return device;
}

}  // namespace hm

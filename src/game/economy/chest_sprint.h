#pragma once

// Chest sprints: the main levels are cut into consecutive runs whose length grows from run to
// run, and a chest falls at the last level of each. The level win popup's strip and the chest
// both follow these rules, which hold whatever the tuning values say.

#include <span>
#include <vector>

namespace hm {

struct ChestSprint {
    int start = 0;  // the sprint holds the levels start + 1 to end
    int end = 0;
    int number = 1;  // from 1

    int Length() const { return end - start; }
    bool operator==(const ChestSprint&) const = default;
};

// The sprint holding `finishedLevel`. The first sprint is `baseInterval` levels long, and each
// next one the previous length times `multiplier`, taken to the nearest level, halves away from
// zero. Every sprint holds at least one level, so a first sprint of no levels or a multiplier
// that shrinks them still ends.
ChestSprint GetCurrentChestInterval(int finishedLevel, int baseInterval, float multiplier);

// What the strip shows for a finished level.
struct ChestProgress {
    ChestSprint sprint;
    int progress = 0;  // levels of the sprint won so far, the finished one counted
    bool isChest = false;
};
ChestProgress GetChestProgress(int finishedLevel, int baseInterval, float multiplier);

// The contents of the chest of sprint `sprintNumber`: freezes, hints and coins taken in turn
// from the lists, as their sizes. Raw values are kept to tell which items show.
struct ChestContents {
    int rawFreezes = 0, rawHints = 0, rawCoins = 0;
    int freezes = 0, hints = 0, coins = 0;
    bool operator==(const ChestContents&) const = default;
};

// A booster list of fewer than two numbers or an empty coin list gives way to its default.
ChestContents GetChestContents(int sprintNumber, std::span<const int> boosterSet,
                               std::span<const int> coinSet);

// The default lists of the tuning values.
std::vector<int> DefaultBoosterSet();
std::vector<int> DefaultCoinSet();

}  // namespace hm

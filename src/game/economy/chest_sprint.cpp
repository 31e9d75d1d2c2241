/*
 * Finds the sprint a level falls in by walking on from the first one, then derives the strip's
 * progress from it; chest contents follow from the sprint number. Nothing is stored, so equal
 * inputs give equal answers.
 */
#include "game/economy/chest_sprint.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "content/remote_config/config_data.h"

namespace hm {

namespace {
constexpr int kMaxInt = std::numeric_limits<int>::max();
// Up to here a float holds every whole number, so a run of equal sprints stays equal.
constexpr int kExactFloat = 1 << 24;

// With start 0, end 5 and multiplier 1.5, 7.5 + 5 = 12.5 rounds to 13.
int NextEnd(int start, int end, float multiplier) {
    float grown = static_cast<float>(end - start) * multiplier + static_cast<float>(end);
    double rounded = std::round(static_cast<double>(grown));
    // Written as a negation so that a NaN lands here too and the next sprint gets one level.
    if (!(rounded > end)) return end == kMaxInt ? kMaxInt : end + 1;
    return rounded >= kMaxInt ? kMaxInt : static_cast<int>(rounded);
}

// The lowest int has no positive counterpart, so std::abs on it would be undefined.
int Magnitude(int value) {
    return value == std::numeric_limits<int>::min() ? kMaxInt : std::abs(value);
}
}  // namespace

// For base 5 and multiplier 1.5 the sprints end at 5, 13 and 25, so level 14 gives start 13, end
// 25, number 3. Level 0 or below stays in the first sprint.
ChestSprint GetCurrentChestInterval(int finishedLevel, int baseInterval, float multiplier) {
    ChestSprint sprint{.start = 0, .end = std::max(baseInterval, 1), .number = 1};
    while (sprint.end < finishedLevel && sprint.end < kMaxInt) {
        int next = NextEnd(sprint.start, sprint.end, multiplier);
        int length = sprint.Length();
        if (next - sprint.end == length && next < kExactFloat) {
            // Sprints no longer grow: jump over the equal ones at once instead of one by one.
            std::int64_t skip =
                (static_cast<std::int64_t>(finishedLevel) - sprint.end - 1) / length;
            // Base 5, multiplier 1, level 23: skip is (23 - 5 - 1) / 5 = 3, which gives start 15,
            // end 20, number 4, and the next pass steps once to end 25. The jumped end stays below
            // finishedLevel, so it fits an int.
            if (skip > 0) {
                sprint.start = static_cast<int>(sprint.end + (skip - 1) * length);
                sprint.end = static_cast<int>(sprint.start + length);
                sprint.number =
                    static_cast<int>(std::min<std::int64_t>(sprint.number + skip, kMaxInt));
                continue;
            }
        }
        sprint.start = sprint.end;
        sprint.end = next;
        sprint.number = sprint.number == kMaxInt ? kMaxInt : sprint.number + 1;
    }
    return sprint;
}

ChestProgress GetChestProgress(int finishedLevel, int baseInterval, float multiplier) {
    ChestProgress progress;
    progress.sprint = GetCurrentChestInterval(finishedLevel, baseInterval, multiplier);
    progress.progress = finishedLevel - progress.sprint.start;
    progress.isChest = progress.progress == progress.sprint.Length();
    return progress;
}

std::vector<int> DefaultBoosterSet() {
    return ConfigData{}.boosterSet;
}

std::vector<int> DefaultCoinSet() {
    return ConfigData{}.coinSet;
}

// Boosters are read in pairs, freezes then hints, and an odd last number is not used. Sprint 4
// with six booster numbers and two coin entries takes the first pair and the second coin entry.
ChestContents GetChestContents(int sprintNumber, std::span<const int> boosterSet,
                               std::span<const int> coinSet) {
    std::vector<int> boosters(boosterSet.begin(), boosterSet.end());
    if (boosters.size() < 2) boosters = DefaultBoosterSet();
    std::vector<int> coins(coinSet.begin(), coinSet.end());
    if (coins.empty()) coins = DefaultCoinSet();

    std::int64_t index = static_cast<std::int64_t>(sprintNumber) - 1;
    auto turn = [index](std::size_t count) {
        auto n = static_cast<std::int64_t>(count);
        // The second modulo lifts a negative remainder, so sprint 0 takes the last entry.
        return static_cast<std::size_t>(((index % n) + n) % n);
    };
    std::size_t pair = turn(boosters.size() / 2) * 2;
    ChestContents contents;
    contents.rawFreezes = boosters[pair];
    contents.rawHints = boosters[pair + 1];
    contents.rawCoins = coins[turn(coins.size())];
    contents.freezes = Magnitude(contents.rawFreezes);
    contents.hints = Magnitude(contents.rawHints);
    contents.coins = Magnitude(contents.rawCoins);
    return contents;
}

}  // namespace hm

/*
 * Checks the arithmetic that groups levels into sprints, each ending in a chest, and picks what a
 * chest holds. Both functions are tested as plain calculations from their arguments, with tables
 * of expected results that include extreme input. A sprint is written as its start, its end and
 * its number; the start is the previous sprint's end and does not belong to it.
 */
#include "game/economy/chest_sprint.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(ChestSprintTest, SprintEndsGrowByTheMultiplier) {
    std::vector<int> ends;
    for (int level = 1; ends.size() < 17; ++level) {
        ChestProgress progress = GetChestProgress(level, 7, 1.08f);
        if (progress.isChest) ends.push_back(level);
    }
    // Each length is the one before times 1.08, rounded to the nearest whole: 7, then 7.56 gives
    // 8, 8.64 gives 9, and later 19.44 gives 19 but 20.52 gives 21. Rounding happens at every
    // step; 7 x 1.08 x 1.08 = 8.16 would make the third sprint 8 long, not 9.
    EXPECT_EQ(ends, (std::vector<int>{7, 15, 24, 34, 45, 57, 70, 84, 99, 115, 132, 150, 169, 190,
                                      213, 238, 265}));
}

TEST(ChestSprintTest, StripOfAFinishedLevel) {
    struct Case {
        int level, base;
        float multiplier;
        ChestSprint sprint;
        int progress;
        bool chest;
    };
    // Progress is the level less the sprint's start, and the chest comes when the level equals the
    // end: level 45 in {34, 45, 5} gives 11 and a chest. An end too large for an int stops at the
    // largest int.
    const Case cases[] = {
        {1, 7, 1.08f, {0, 7, 1}, 1, false},
        {7, 7, 1.08f, {0, 7, 1}, 7, true},
        {8, 7, 1.08f, {7, 15, 2}, 1, false},
        {15, 7, 1.08f, {7, 15, 2}, 8, true},
        {16, 7, 1.08f, {15, 24, 3}, 1, false},
        {45, 7, 1.08f, {34, 45, 5}, 11, true},
        {3, 1, 1.0f, {2, 3, 3}, 1, true},
        // Out of bounds: a first sprint of no levels, a shrinking or absurd multiplier. Every
        // sprint still holds a level, and a far level is reached without walking to it.
        {1, 0, 1.08f, {0, 1, 1}, 1, true},
        {5, -3, 0.0f, {4, 5, 5}, 1, true},
        {4, 2, -7.0f, {3, 4, 3}, 1, true},
        {10, 7, std::numeric_limits<float>::quiet_NaN(), {9, 10, 4}, 1, true},
        {2'000'000'000, 1, 1.0f, {1'999'999'999, 2'000'000'000, 2'000'000'000}, 1, true},
        {100, 7, 1e30f, {7, std::numeric_limits<int>::max(), 2}, 93, false},
        {0, 7, 1.08f, {0, 7, 1}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " base " << c.base << " x" << c.multiplier);
        ChestProgress progress = GetChestProgress(c.level, c.base, c.multiplier);
        EXPECT_EQ(progress.sprint, c.sprint);
        EXPECT_EQ(progress.progress, c.progress);
        EXPECT_EQ(progress.isChest, c.chest);
    }
}

TEST(ChestSprintTest, ContentsTakenInTurnFromTheLists) {
    struct Case {
        int sprint;
        std::vector<int> boosters, coins;
        ChestContents contents;
    };
    const std::vector<int> defaultBoosters = DefaultBoosterSet(), defaultCoins = DefaultCoinSet();
    // Boosters are taken in pairs and coins singly, each list starting over when used up: with {2,
    // 0, 0, 3, 5}, sprint 1 takes 2 and 0, sprint 2 takes 0 and 3, sprint 3 takes 2 and 0 again.
    // The last three results are the sizes of the first three. Each list falls back on its own, so
    // {4, 9} still gives 9 beside default boosters.
    const Case cases[] = {
        {1, defaultBoosters, defaultCoins, {1, 0, 2, 1, 0, 2}},
        {5, defaultBoosters, defaultCoins, {0, 1, 2, 0, 1, 2}},
        {6, defaultBoosters, defaultCoins, {1, 0, 2, 1, 0, 2}},
        // A trailing odd item is never used.
        {1, {2, 0, 0, 3, 5}, {1}, {2, 0, 1, 2, 0, 1}},
        {2, {2, 0, 0, 3, 5}, {1}, {0, 3, 1, 0, 3, 1}},
        {3, {2, 0, 0, 3, 5}, {1}, {2, 0, 1, 2, 0, 1}},
        // Negative values count by their size.
        {1, {-1, 0}, {-5}, {-1, 0, -5, 1, 0, 5}},
        {1,
         {0, 0},
         {std::numeric_limits<int>::min()},
         {0, 0, std::numeric_limits<int>::min(), 0, 0, std::numeric_limits<int>::max()}},
        // Lists too short give way to the defaults.
        {5, {3}, {}, {0, 1, 2, 0, 1, 2}},
        {2, {}, {4, 9}, {1, 0, 9, 1, 0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprint " << c.sprint);
        EXPECT_EQ(GetChestContents(c.sprint, c.boosters, c.coins), c.contents);
    }
}

}  // namespace
}  // namespace hm

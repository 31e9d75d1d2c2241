/*
 * Checks how GetCurrentChestInterval places a level within the growing sprints that each end in a
 * chest, first with single levels and unusual settings, then along the whole row of default ends.
 */
#include "game/results/chest_sprint.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// A sprint runs from start + 1 to end, as start is the last level of the sprint before: level 7
// closes 0 to 7, level 8 opens 7 to 15.
struct Case {
    int level, base;
    float multiplier;
    int start, end, number;
    bool chest;
};

TEST(ChestSprintTest, SprintsGrowByTheMultiplierAndAChestEndsEach) {
    const Case cases[] = {
        {1, 7, 1.08f, 0, 7, 1, false},
        {7, 7, 1.08f, 0, 7, 1, true},
        {8, 7, 1.08f, 7, 15, 2, false},
        {15, 7, 1.08f, 7, 15, 2, true},
        {16, 7, 1.08f, 15, 24, 3, false},
        {34, 7, 1.08f, 24, 34, 4, true},
        {170, 7, 1.08f, 169, 190, 14, false},  // 169 + 19 x 1.08 = 189.52
        {238, 7, 1.08f, 213, 238, 16, true},
        {3, 1, 1.f, 2, 3, 3, true},
        // Settings that would never move on still give sprints of at least one level.
        {5, 0, 1.08f, 4, 5, 5, true},
        {4, 3, 0.f, 3, 4, 2, true},
        {4, 3, -2.f, 3, 4, 2, true},
    };
    for (const Case& c : cases) {
        ChestSprint sprint = GetCurrentChestInterval(c.level, c.base, c.multiplier);
        EXPECT_EQ(sprint.start, c.start) << c.level << " " << c.multiplier;
        EXPECT_EQ(sprint.end, c.end) << c.level << " " << c.multiplier;
        EXPECT_EQ(sprint.number, c.number) << c.level << " " << c.multiplier;
        EXPECT_EQ(sprint.IsChest(c.level), c.chest) << c.level << " " << c.multiplier;
    }
}

// Each length is the rounded product of the one before: 7 x 1.08 = 7.56 gives 8 and the end 15,
// while 13 x 1.08 = 14.04 gives 14, so 70 leads to 84. Always rounding up would fail there.
TEST(ChestSprintTest, TheDefaultEndsFollowTheRoundedGrowth) {
    const int ends[] = {7, 15, 24, 34, 45, 57, 70, 84, 99, 115, 132, 150, 169, 190, 213, 238};
    int number = 1;
    for (int end : ends) {
        ChestSprint sprint = GetCurrentChestInterval(end, 7, 1.08f);
        EXPECT_EQ(sprint.end, end);
        EXPECT_EQ(sprint.number, number++);
    }
}

}  // namespace
}  // namespace hm

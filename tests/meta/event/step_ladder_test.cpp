/*
 * Checks the ladder's counting and the event popups' texts as plain values, with no app or screen.
 * A ladder is a current step and its stars: Load sets them from stored numbers, CompleteLevel adds
 * one win, and the queries answer from the result.
 */
#include "meta/event/step_ladder.h"

#include <gtest/gtest.h>

#include "meta/event/event_popups.h"

namespace hm {
namespace {

TEST(StepLadderTest, StoredProgressLoadsIntoTheLadderClamped) {
    // The first two numbers are loaded, the rest is what the ladder must then report. {1, 3} is a
    // full step, so it opens step 2 with no stars; {2, 3} is full too, but nothing follows, so the
    // ladder is complete. {7, 1} is pulled back to step 2 and keeps its star. {1, 99} is first cut
    // to three stars and then moves on like {1, 3}.
    struct Case {
        int step, stars;
        int current, currentStars;
        bool complete;
    };
    // Three steps of three stars.
    for (Case c : {Case{0, 0, 0, 0, false}, Case{1, 3, 2, 0, false}, Case{2, 3, 2, 3, true},
                   Case{7, 1, 2, 1, false}, Case{-4, 2, 0, 2, false}, Case{1, 99, 2, 0, false},
                   Case{2, 99, 2, 3, true}, Case{0, -5, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.stars);
        StepLadder ladder(3);
        ladder.Load(c.step, c.stars);
        EXPECT_EQ(ladder.CurrentStep(), c.current);
        EXPECT_EQ(ladder.Stars(ladder.CurrentStep()), c.currentStars);
        // True only once the last step is full: {7, 1} stands on step 2 and still gives false.
        EXPECT_EQ(ladder.IsCurrentStepLast(), c.complete);
        EXPECT_EQ(ladder.IsActive(c.current), !c.complete);
        EXPECT_TRUE(ladder.IsUnlocked(c.current));
        // For step 2 this asks about index 3, past the end of the ladder, which must also answer
        // no.
        EXPECT_FALSE(ladder.IsUnlocked(c.current + 1));
    }
}

TEST(StepLadderTest, NineWinsClimbThreeStepsAndOnlyTheLastCompletesIt) {
    StepLadder ladder(3);
    EXPECT_TRUE(ladder.IsCurrentStepFirst());
    std::vector<int> newSteps;
    for (int win = 1; win <= 9; ++win) {
        bool completed = ladder.CompleteLevel();
        EXPECT_EQ(completed, win == 9) << win;
        // Wins 3 and 6 fill a step and open the next; win 9 fills the last one and opens nothing.
        if (!completed && ladder.IsNewLevelStarted()) newSteps.push_back(win);
    }
    EXPECT_EQ(newSteps, (std::vector<int>{3, 6}));
    EXPECT_FALSE(ladder.CompleteLevel()) << "a complete ladder stays as it is";
    EXPECT_EQ(ladder.Stars(2), 3);
    // A ladder with no steps has nothing to win and never reports completion.
    EXPECT_FALSE(StepLadder(0).CompleteLevel());
}

TEST(EventPopupTextTest, RewardAndLevelTexts) {
    EventRewardData reward;
    reward.RewardType = EventRewardType::Freeze;
    reward.RewardCount = 3;
    EXPECT_EQ(EventRewardPopup::RewardText(reward, "+ {0} {1}S"), "+ 3 FREEZES");
    reward.RewardType = EventRewardType::None;
    // None has an empty name, but the S belongs to the pattern and stays.
    EXPECT_EQ(EventRewardPopup::RewardText(reward, "+ {0} {1}S"), "+ 3 S");
    EXPECT_EQ(EventRewardPopup::RewardText(reward, "+ {2}"), "+ {2}") << "no format of two";
    reward.RewardReceived = true;
    // Once the reward is received the text is empty, whatever the pattern.
    EXPECT_EQ(EventRewardPopup::RewardText(reward, "+ {0} {1}S"), "");
    EventSaveData second("e", 0, 1, false, false);
    LevelFinishedData data(second);
    EXPECT_EQ(data.Step, 0);
    EXPECT_EQ(data.Level, 1);
}

}  // namespace
}  // namespace hm

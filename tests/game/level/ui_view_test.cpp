/*
 * Checks the parts of the level HUD on a level started through the shared fixture: the booster
 * counters, the freeze button's fade and the ad marker's blink. Each test reaches a component by
 * its node path, drives it directly and reads the nodes back, stepping the app's time where a
 * change needs it.
 */
#include "game/level/ui_view.h"

#include "level_fixture.h"

namespace hm::testing {
namespace {

class UIViewTest : public LevelTest {};

// Zero alone swaps the number for the price: a count of -1 keeps the number up and reads "-1".
TEST_F(UIViewTest, BoosterButtonsShowThePriceOnlyForAnEmptyStock) {
    StartLevel();
    auto& view = *Find("Hud")->GetComponent<UIView>();
    struct Case {
        int count;
        bool cost;
        const char* shown;
    };
    for (Case c : {Case{0, true, "0"}, Case{3, false, "3"}, Case{-1, false, "-1"}}) {
        view.SetHintCount(c.count);
        EXPECT_EQ(Find("Hud/Hint/Cost")->ActiveSelf(), c.cost) << c.count;
        EXPECT_EQ(Find("Hud/Hint/Count")->ActiveSelf(), !c.cost) << c.count;
        EXPECT_EQ(Find("Hud/Hint/Count/Number")->GetComponent<engine::Text>()->GetText(), c.shown);
    }
    EXPECT_EQ(Find("Hud/Freeze/Cost/Price")->GetComponent<engine::Text>()->GetText(), "15");
}

TEST_F(UIViewTest, ADisabledFreezeButtonRefusesTapsAtOnceAndFadesOut) {
    StartLevel({.freezes = 2});
    auto& freeze = *Find("Hud/Freeze")->GetComponent<FreezeButton>();
    auto& group = *Find("Hud/Freeze")->GetComponent<engine::CanvasGroup>();
    scope.Start(freeze.SetEnabled(false));
    EXPECT_FALSE(freeze.TakesInput());
    Tap("Hud/Freeze");
    EXPECT_EQ(Count("OnFreezeClicked"), 0);
    Wait(0.25s);
    // Still visible halfway, so the button fades rather than vanishing, although its taps are
    // already refused.
    EXPECT_GT(group.Alpha(), 0.1f);
    Wait(0.3s);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    scope.Start(freeze.SetEnabled(true));
    Wait(0.6s);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    Tap("Hud/Freeze");
    EXPECT_EQ(Count("OnFreezeClicked"), 1);
}

TEST_F(UIViewTest, AdBlinkIsSteadyUntilAnAdIsReadyAndThenBlinksFromItsFirstFrame) {
    StartLevel();
    bool ready = false;
    LevelServices::Current().isRewardedReady = [&ready] { return ready; };
    engine::Node& marker = Find("Hud")->AddChild("Marker");
    auto& blink = Find("Hud")->AddComponent<AdBlink>();
    blink._object = &marker;
    // 19.9 / 1.5 = 13.3, an odd period in which a running blink would hide the marker.
    Wait(19.9s);
    EXPECT_TRUE(marker.ActiveSelf());
    ready = true;
    Wait(0.6s);  // 20.5 s: the 13th period of 1.5 s, an odd one
    EXPECT_FALSE(marker.ActiveSelf());
    Wait(1.0s);  // 21.5 s: the 14th
    EXPECT_TRUE(marker.ActiveSelf());
    ready = false;
    // At 23.0 s the 15th period, odd again, would hide it if an ad were still ready.
    Wait(1.5s);
    EXPECT_TRUE(marker.ActiveSelf());
}

}  // namespace
}  // namespace hm::testing

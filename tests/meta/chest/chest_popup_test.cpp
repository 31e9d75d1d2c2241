/*
 * Plays the chest popup from opening to closing, once with an ad that pays and once with one that
 * is cancelled. Each test opens a chest on a known balance, taps buttons by name, waits out the
 * animation or the ad, and compares the labels on screen with the stored record. The balance
 * starts at ten coins, so the expected totals are ten plus what was granted.
 */
#include "meta/chest/chest_popup.h"

#include <gtest/gtest.h>

#include "meta/popup_fixture.h"

namespace hm {
namespace {

using meta_testing::PopupTest;

class ChestPopupTest : public PopupTest {
protected:
    void OpenChest(int sprint) {
        {
            // The bridge lives only for this block, so no update is still open when the popup
            // starts.
            auto bridge = game->GetUpdateBridge();
            bridge->coinCount = 10;
        }
        PopupManager::Open<ChestPopup>(ChestPopup::Data{game, sprint});
        app.Wait(engine::TestApp::Seconds(0.7));
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(IsOpen("ChestPopup"));
    }
};

TEST_F(ChestPopupTest, OpeningGrantsAtOnceAndADoublesTheContents) {
    OpenChest(5);  // the fifth chest: a hint and two coins, no freeze
    EXPECT_FALSE(IsOpen("Freeze"));
    EXPECT_EQ(TextOf("Hint"), "1");
    EXPECT_EQ(TextOf("Coin"), "2");
    EXPECT_TRUE(Sent("chest_shown"));

    Tap("TapToOpen");
    // Stored before the opening animation is over: quitting now keeps the contents.
    GameData stored = Stored();
    EXPECT_EQ(stored.BonusHintCount, 1);
    // 10 coins plus the chest's 2.
    EXPECT_EQ(stored.coinCount, 12);
    EXPECT_FALSE(IsOpen("TapToOpen"));
    app.Wait(engine::TestApp::Seconds(2));
    ASSERT_TRUE(IsOpen("GetX2"));
    EXPECT_EQ(TextOf("GetX2"), GetText("get") + " x2");

    app.Back();  // the back key leaves the chest alone
    app.Frames(30);
    EXPECT_TRUE(IsOpen("ChestPopup"));

    Tap("GetX2");
    app.Wait(engine::TestApp::Seconds(5.2));  // the ad pays after five seconds
    stored = Stored();
    EXPECT_EQ(stored.BonusHintCount, 2);
    // The ad grants the contents a second time and leaves the rest of the balance alone: 12 + 2 =
    // 14, not 24.
    EXPECT_EQ(stored.coinCount, 14);
    EXPECT_FALSE(IsOpen("GetX2"));
    EXPECT_FALSE(IsOpen("GetSmall"));
    // The record is already doubled at this point; the labels get this extra time to reach 2 and
    // 4.
    app.Wait(engine::TestApp::Seconds(1.5));
    EXPECT_EQ(TextOf("Hint"), "2");
    EXPECT_EQ(TextOf("Coin"), "4");

    Tap("GetBig");
    app.Frames(5);
    EXPECT_FALSE(IsOpen("ChestPopup"));
    EXPECT_TRUE(Sent("get_close"));
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ChestPopupTest, AFailedAdKeepsTheSingleGrantAndTheChoice) {
    // The scripted ad is then displayed and hidden without raising a reward.
    mediation.adResult = AdDisplayResult::Canceled;
    OpenChest(1);  // a freeze and two coins
    Tap("TapToOpen");
    app.Wait(engine::TestApp::Seconds(2));
    Tap("GetX2");
    app.Wait(engine::TestApp::Seconds(5.5));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{NoAdDialog()});
    EXPECT_TRUE(IsOpen("GetX2"));
    EXPECT_TRUE(IsOpen("GetSmall"));
    // The single grant was made when the chest was tapped open, so the cancelled ad neither adds
    // to it nor takes it back: 10 + 2 = 12 coins.
    GameData stored = Stored();
    EXPECT_EQ(stored.BonusFreezeCount, 1);
    EXPECT_EQ(stored.coinCount, 12);
    Tap("GetSmall");
    app.Frames(5);
    EXPECT_FALSE(IsOpen("ChestPopup"));
    EXPECT_TRUE(Sent("get_chestX1"));
}

}  // namespace
}  // namespace hm

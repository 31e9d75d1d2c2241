// The ad service over the desktop's test ads, end to end: started, kept loaded, shown and
// closed as the player would see them.

#include <gtest/gtest.h>

#include "ads_analytics/ads/ads_controller.h"
#include "ads_analytics/ads/advertisement.h"
#include "ads_fixture.h"
#include "platform/desktop/desktop_ads.h"

namespace hm {
namespace {

// Stands in for the screen and the player's close button: Present stays open until Close completes
// what it waits for. Nothing else in this class ends the wait.
class PlayerCard : public ITestAdCard {
public:
    engine::Task<> Present(AdKind) override {
        ++presented;
        // Waits on a copy, because Close puts a fresh completion into the member while this one
        // may still be waited on.
        engine::Completion<> closing = close;
        co_await closing;
    }
    void SetBannerVisible(bool visible) override { banner = visible; }
    void Close() {
        // Finish the current ad first, then renew; the other way round would complete the new one
        // and leave the shown ad waiting.
        close.TrySetResult();
        close = {};
    }
    engine::Completion<> close;
    int presented = 0;
    bool banner = false;
};

class DesktopAdsFlowTest : public testing::AdsTest {
protected:
    DesktopAdsFlowTest() {
        AdServices services = Services();
        // One desktop object takes the place of both fakes, and has to do so before UseServices
        // passes the bundle on.
        services.mediation = &desktop;
        services.bidding = &desktop;
        Advertisement::UseServices(services);
        started = Start(Advertisement::InitAsync("af-1"));
        Step(engine::Seconds(6));  // started, and both kinds loaded by their loops
    }

    PlayerCard card;
    DesktopAdService desktop{&card};
    std::shared_ptr<std::optional<bool>> started;
};

TEST_F(DesktopAdsFlowTest, RewardedTestAdPaysAfterFiveSecondsUnlessClosedEarly) {
    ASSERT_TRUE(started->has_value());
    ASSERT_TRUE(Advertisement::Rewarded().IsReady());
    auto watched = Start(Advertisement::Rewarded().ShowAsync());
    EXPECT_EQ(card.presented, 1);
    // Just before and just after the five seconds: 4.75, then 5.25.
    Step(engine::Seconds(4.75));
    EXPECT_FALSE(watched->has_value());
    Step(engine::Seconds(0.5));
    EXPECT_EQ(*watched, AdDisplayResult::Success);
    EXPECT_EQ(events->Count("Ads_Rewarded_Reward"), 1);

    Step(engine::Seconds(1));  // the loop loads the next one
    ASSERT_TRUE(Advertisement::Rewarded().IsReady());
    auto skipped = Start(Advertisement::Rewarded().ShowAsync());
    Step(engine::Seconds(2));
    card.Close();
    Step(engine::Seconds(0.5));
    EXPECT_EQ(*skipped, AdDisplayResult::Canceled);
    // The watched ad counted, the one closed after two seconds did not.
    EXPECT_EQ(progress->fullScreenAds, 1);
}

TEST_F(DesktopAdsFlowTest, PacedInterstitialClosesAfterTwoSeconds) {
    progress->currentLevel = 5;
    auto paced = Start(AdsController::ShowTimeInterstitial());
    // 1.75 seconds is short of the two, 2.25 beyond; the player never closes this ad.
    Step(engine::Seconds(1.75));
    EXPECT_FALSE(*paced);
    Step(engine::Seconds(0.5));
    EXPECT_TRUE(*paced);
    EXPECT_TRUE(LoggedLine("[INTER] TimeInterstitialShowed"));
    EXPECT_EQ(events->Count("Ads_Interstitial_Closed"), 1);
}

TEST_F(DesktopAdsFlowTest, BannerShowsDuringPlay) {
    Advertisement::Banner().Show();
    // No frame runs in between: Show and Hide reach the card within the call.
    EXPECT_TRUE(card.banner);
    Advertisement::Banner().Hide();
    EXPECT_FALSE(card.banner);
    EXPECT_EQ(events->Count("Ads_Banner_Loaded"), 1);
}

}  // namespace
}  // namespace hm

/*
 * Drives DesktopAdService on a simulated clock with a card that the test can close by hand. Step
 * advances the host and runs frames, the service answers through its event list, and the fixture
 * notes each event with its time. Tests then compare the order of events and their distance from
 * the moment of Show. HandCard records what the service asked of it, which shows that a card comes
 * down with its ad.
 */
#include "platform/desktop/desktop_ads.h"

#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

using T = MediationEventType;

// A card the test closes by hand.
class HandCard : public ITestAdCard {
public:
    engine::Task<> Present(AdKind kind) override {
        shown.push_back(kind);
        ++open;
        // The count goes down in a destructor, so it is right both when the card is closed by hand
        // and when the service drops the task because the time is up.
        struct Down {
            int& open;
            ~Down() { --open; }
        } down{open};
        // Waits on a copy because CloseNow replaces the member; the copy still shares its state
        // with the Completion that was resolved.
        engine::Completion<> closing = close;
        co_await closing;
    }
    void SetBannerVisible(bool visible) override { banner = visible; }
    void CloseNow() {
        close.TrySetResult();
        // A resolved Completion would close the next card at once, so a fresh one takes its place.
        close = {};
    }
    std::vector<AdKind> shown;
    engine::Completion<> close;
    int open = 0;
    bool banner = false;
};

class DesktopAdsTest : public ::testing::Test {
protected:
    DesktopAdsTest() {
        token = ads.Events().Subscribe([this](const MediationEvent& event) {
            heard.push_back({event.type, runtime.GetScheduler().UnscaledTime()});
        });
    }
    // Splits the time into frames of at most 0.05 seconds, so an event is noted within about one
    // frame of when it was due. Step(0.5) gives ten frames; the small bound keeps rounding
    // leftovers from adding another.
    void Step(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.05) {
            host.Advance(engine::Seconds(std::min(0.05, left)));
            runtime.Frame();
        }
    }
    void LoadAndShow(AdKind kind) {
        ads.Load(kind, "unit");
        EXPECT_FALSE(ads.IsReady(kind, "unit"));  // answers come later
        Step(0.5);
        ASSERT_TRUE(ads.IsReady(kind, "unit"));
        // Drops the events of loading, so the lists compared later begin with what Show caused.
        heard.clear();
        shownAt = runtime.GetScheduler().UnscaledTime();
        ads.Show(kind, "unit", "placement");
    }
    std::vector<T> Types() const {
        std::vector<T> types;
        types.reserve(heard.size());
        for (const auto& each : heard) types.push_back(each.first);
        return types;
    }
    // Seconds from Show to the first event of this type, or -1 when none was heard.
    double TimeOf(T type) const {
        for (const auto& each : heard)
            if (each.first == type) return each.second - shownAt;
        return -1;
    }

    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
    HandCard card;
    DesktopAdService ads{&card};
    CallbackList<MediationEvent>::Token token;
    std::vector<std::pair<T, double>> heard;
    double shownAt = 0;
};

TEST_F(DesktopAdsTest, StartUpAnswersLater) {
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized());
    Step(0.5);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(Types(), std::vector<T>{T::SdkInitialized});
}

TEST_F(DesktopAdsTest, InterstitialClosesItselfAfterTwoSeconds) {
    LoadAndShow(AdKind::Interstitial);
    EXPECT_EQ(card.open, 1);
    Step(1.9);
    EXPECT_EQ(TimeOf(T::Hidden), -1);
    Step(0.2);
    // The tolerance of 0.06 leaves room for one 0.05 second frame.
    EXPECT_NEAR(TimeOf(T::Hidden), 2.0, 0.06);
    EXPECT_EQ(card.open, 0);  // the card came down with the ad
    EXPECT_EQ(Types(), (std::vector<T>{T::Displayed, T::RevenuePaid, T::Hidden}));
    // Showing uses the ad up; the next one has to be loaded first.
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial, "unit"));
}

TEST_F(DesktopAdsTest, RewardedPaysAfterFiveSecondsOrNotAtAllWhenClosedEarly) {
    LoadAndShow(AdKind::Rewarded);
    Step(5.1);
    EXPECT_NEAR(TimeOf(T::RewardReceived), 5.0, 0.06);
    EXPECT_EQ(Types().back(), T::Hidden);

    LoadAndShow(AdKind::Rewarded);
    // Closes the card after one of the five seconds, well before the reward is due.
    Step(1);
    card.CloseNow();
    Step(0.1);
    EXPECT_EQ(Types(), (std::vector<T>{T::Displayed, T::RevenuePaid, T::Hidden}));
    // Runs past the moment at which the reward would have come, to show that closing cancelled it
    // and did not merely delay it.
    Step(5);
    EXPECT_EQ(TimeOf(T::RewardReceived), -1);
}

TEST_F(DesktopAdsTest, ShowWithNothingLoadedFailsToDisplay) {
    ads.Show(AdKind::Interstitial, "unit", "placement");
    Step(0.5);
    EXPECT_EQ(Types(), std::vector<T>{T::DisplayFailed});
    EXPECT_TRUE(card.shown.empty());
}

TEST_F(DesktopAdsTest, BannerShowsOnceCreatedAndBidsAlwaysFail) {
    ads.ShowBanner("banner");
    // Show has no effect on a banner that has not been created, and it is not remembered:
    // ShowBanner is called again after CreateBanner.
    EXPECT_FALSE(card.banner);
    ads.CreateBanner("banner");
    ads.ShowBanner("banner");
    EXPECT_TRUE(card.banner);
    ads.HideBanner("banner");
    EXPECT_FALSE(card.banner);

    bool failed = false;
    auto request = ads.BannerRequest(320, 50, "slot");
    request->SetHandlers([](BidResponse) { FAIL(); }, [&](BidError) { failed = true; });
    request->Send();
    Step(0.1);
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace hm

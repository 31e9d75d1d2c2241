/*
 * Drives the ad service from start-up to paid impressions through fakes, raising mediation
 * callbacks from another thread and running frames until their effects arrive. Tests judge the
 * results by the recorded event names, the calls the fakes noted and the logged lines.
 * AdvertisementTest starts the service; PacingTest builds on it with an interstitial marked ready
 * and checks when AdsController lets one through. Services have to be handed over before the
 * start, and settings a test wants at start-up are put in place before StartAds.
 */
#include "ads_analytics/ads/advertisement.h"

#include <gtest/gtest.h>

#include "ads_analytics/ads/ads_controller.h"
#include "ads_fixture.h"

namespace hm {
namespace {

using T = MediationEventType;

class AdvertisementTest : public testing::AdsTest {
protected:
    // Starts the ads and lets the mediation service report itself ready from its own thread.
    std::shared_ptr<std::optional<bool>> StartAds(RuntimePlatform platform = RuntimePlatform::Other,
                                                  std::string userId = "af-1") {
        // The services go in first because InitAsync works with them. The SdkInitialized event is
        // raised once the start is under way, and frames then run until the answer is there.
        Advertisement::UseServices(Services(platform));
        auto started = Start(Advertisement::InitAsync(userId));
        mediation.RaiseFromAnotherThread({.type = T::SdkInitialized});
        EXPECT_TRUE(FramesUntil([&] { return started->has_value(); }));
        return started;
    }
    std::vector<std::string> Since(std::size_t first) {
        return {events->names.begin() + static_cast<long>(first), events->names.end()};
    }
};

TEST_F(AdvertisementTest, BeforeStartUpEveryAdIsADoNothingSuccess) {
    // No frame runs between the start and the comparison, and an empty optional never equals
    // Success, so the call has to finish at once.
    EXPECT_EQ(*Start(Advertisement::Rewarded().ShowAsync()), AdDisplayResult::Success);
    EXPECT_TRUE(Advertisement::Interstitial().IsReady());
    Advertisement::Banner().Show();
    EXPECT_TRUE(Advertisement::Banner().IsBannerActive());
    EXPECT_FALSE(Advertisement::IsInited());
}

TEST_F(AdvertisementTest, StartUpHandsOverTheSettingsAndEnablesEveryTypeByDefault) {
    consent = false;
    auto started = StartAds(RuntimePlatform::Android);
    EXPECT_EQ(**started, true);
    EXPECT_EQ(mediation.sdkKey, "sdk-key");
    EXPECT_EQ(mediation.userId, "af-1");
    EXPECT_FALSE(mediation.hasConsent);
    EXPECT_EQ(bidding.appId, "bid-app");
    EXPECT_TRUE(bidding.usesMediation);
    // The fallback of -1 tells a missing key from a stored 1: start-up has to write the default
    // itself.
    for (const char* key : {"IsBannerEnabled", "IsInterEnabled", "IsRewardEnabled"})
        EXPECT_EQ(preferences->GetInt(key, -1), 1) << key;
    EXPECT_EQ(events->Count("Ads_Banner_Loading_Started"), 1);
    EXPECT_FALSE(Advertisement::Interstitial().IsReady());  // a real dispatcher now

    // A second call starts nothing and answers at once.
    auto again = Start(Advertisement::InitAsync("other"));
    EXPECT_EQ(*again, true);
    EXPECT_EQ(mediation.initializeCalls, 1);
}

TEST_F(AdvertisementTest, SwitchedOffTypeKeepsTheDoNothingDispatcher) {
    // Start-up writes this 2 back as 0, and the type counts as switched off just like the stored 0
    // below.
    preferences->SetInt("IsInterEnabled", 2);
    preferences->SetInt("IsBannerEnabled", 0);
    StartAds();
    EXPECT_EQ(preferences->GetInt("IsInterEnabled"), 0);
    EXPECT_EQ(*Start(Advertisement::Interstitial().ShowAsync()), AdDisplayResult::Success);
    EXPECT_EQ(events->Count("Ads_Banner_Loading_Started"), 1);  // also with banners off
    Step(engine::Seconds(6));
    for (const auto& load : mediation.loads) EXPECT_EQ(load.kind, AdKind::Rewarded);
    EXPECT_TRUE(mediation.bannerCalls.empty());
}

TEST_F(AdvertisementTest, RewardedAdsStartLoadingFiveSecondsAfterInterstitials) {
    StartAds();
    auto rewardedLoads = [&] {
        return std::count_if(mediation.loads.begin(), mediation.loads.end(),
                             [](const auto& load) { return load.kind == AdKind::Rewarded; });
    };
    EXPECT_GE(mediation.LoadCount(), 1u);
    EXPECT_EQ(mediation.loads.front().kind, AdKind::Interstitial);
    // The two steps bracket the delay: 4.75 seconds is too early, 4.75 + 0.5 = 5.25 is past it.
    Step(engine::Seconds(4.75));
    EXPECT_EQ(rewardedLoads(), 0);
    Step(engine::Seconds(0.5));
    EXPECT_EQ(rewardedLoads(), 1);
}

TEST_F(AdvertisementTest, EmptyAttributionIdIsReportedAndTheStartGoesOn) {
    StartAds(RuntimePlatform::Other, "");
    // An empty id is passed on to mediation as it is; the extra event is what makes it visible.
    EXPECT_EQ(events->Count("null_af_id"), 1);
    EXPECT_EQ(mediation.userId, "");
    EXPECT_TRUE(Advertisement::IsInited());
}

TEST_F(AdvertisementTest, CallbacksBecomeEventsAndFullScreenAdsAreCounted) {
    AnalyticsData::Instance().FullScreenAdsList = {5, 10};
    // Four ads seen before: the closed interstitial makes five, which is in the list and sends
    // full_screen_ads5, and the reward makes six, which is not and sends nothing. A rewarded ad
    // counts on its reward, not on its closing.
    progress->fullScreenAds = 4;
    StartAds();
    // Taken after the start so that start-up events stay out of the comparison.
    std::size_t first = events->names.size();
    auto raise = [&](T type, AdKind kind, const char* unit) {
        mediation.RaiseFromAnotherThread({.type = type, .kind = kind, .adUnitId = unit});
    };
    raise(T::Displayed, AdKind::Interstitial, "inter");
    raise(T::Hidden, AdKind::Interstitial, "inter");  // the fifth full-screen ad
    raise(T::Hidden, AdKind::Rewarded, "reward");     // closed before its reward: not counted
    raise(T::RewardReceived, AdKind::Rewarded, "reward");
    raise(T::LoadFailed, AdKind::Banner, "banner");
    // The banner failure was raised last, so its arrival means the earlier callbacks are through;
    // the extra frame lets a surplus event show up before the exact comparison.
    ASSERT_TRUE(FramesUntil([&] { return events->Count("Ads_Banner_Loading_Failed") == 1; }));
    Frame();
    EXPECT_EQ(Since(first),
              (std::vector<std::string>{"Ads_Interstitial_Showed", "full_screen_ads5",
                                        "Ads_Interstitial_Closed", "Ads_Rewarded_Closed",
                                        "Ads_Rewarded_Reward", "Ads_Banner_Loading_Failed"}));
    EXPECT_EQ(progress->fullScreenAds, 6);
    EXPECT_TRUE(events->allOnMainThread);  // every callback hopped over first
}

TEST_F(AdvertisementTest, PaidImpressionsAreReportedToTheThreeServices) {
    StartAds();
    AdInfo info{.adUnitIdentifier = "banner",
                .adFormat = "BANNER",
                .networkName = "Net",
                .revenue = 0.0125};
    mediation.RaiseFromAnotherThread(
        {.type = T::RevenuePaid, .kind = AdKind::Banner, .adUnitId = "banner", .info = info});
    ASSERT_TRUE(FramesUntil([&] { return !analytics.attribution.revenues.empty(); }));
    const AdRevenueReport& report = analytics.attribution.revenues.back();
    EXPECT_EQ(report.monetizationNetwork, "Net");
    EXPECT_EQ(report.currency, "usd");
    EXPECT_DOUBLE_EQ(report.revenue, 0.0125);
    EXPECT_EQ(report.parameters.back(), (std::pair<std::string, std::string>{"Type", "Banner"}));
    // rfind with position 0 can match at the start alone, so this is a prefix check on the first
    // parameter.
    EXPECT_EQ(report.parameters.front().second.rfind("[AdInfo adUnitIdentifier: banner, ", 0), 0u);
    ASSERT_EQ(analytics.social.purchases.size(), 1u);
    EXPECT_EQ(analytics.social.purchases[0].currency, "usd");
    const auto& impression = analytics.platform.events.back();
    EXPECT_EQ(impression.name, "ad_impression");
    EXPECT_EQ(impression.params[4], (PlatformParameter{"value", 0.0125}));
    EXPECT_EQ(impression.params[5], (PlatformParameter{"currency", std::string("USD")}));
    EXPECT_EQ(events->Count("ad_impression"), 0);  // not through the hubs
}

TEST_F(AdvertisementTest, BannerIsCreatedAfterItsBidAndShownOnceProgressHasLoaded) {
    StartAds(RuntimePlatform::Android);
    ASSERT_GE(bidding.requests.size(), 1u);  // the interstitial loader bids too
    auto request = bidding.requests[0];
    EXPECT_EQ(request->what, "banner 320x50 slot-b");
    EXPECT_EQ(mediation.bannerCalls, std::vector<std::string>{"extra banner adaptive_banner=true"});
    // A failed bid does not stop the banner: it is created anyway and the reason travels along as
    // a local extra. The join makes sure the failure was delivered before frames run.
    std::thread([&] { request->onFailure({"timeout"}); }).join();
    ASSERT_TRUE(FramesUntil([&] { return mediation.bannerCalls.size() == 3; }));
    EXPECT_EQ(mediation.bannerCalls[1], "create banner");
    EXPECT_EQ(mediation.bannerCalls[2], "placement banner Level_Bottom");
    EXPECT_EQ(mediation.localExtras.back(), "banner:amazon_ad_error=timeout");

    Advertisement::Banner().Show();
    EXPECT_TRUE(Advertisement::Banner().IsBannerActive());
    Advertisement::Banner().Hide();
    Advertisement::Banner().Hide();
    EXPECT_FALSE(Advertisement::Banner().IsBannerActive());
    EXPECT_EQ(mediation.bannerCalls.back(), "hide banner");
}

// ---- pacing ----

class PacingTest : public AdvertisementTest {
protected:
    PacingTest() {
        StartAds();
        mediation.SetReady("inter", true);
    }
    // Runs one entry point, closing the interstitial if one is shown; answers whether it was.
    bool Run(engine::Task<> entry) {
        // Comparing counts before and after tells whether this entry showed an ad. The show has to
        // begin inside Start: one begun in a later frame would not be closed here.
        std::size_t shows = mediation.shows.size();
        auto done = Start(std::move(entry));
        if (mediation.shows.size() > shows) {
            Step(engine::Seconds(3));  // the ad is on screen
            mediation.Raise(T::Hidden, AdKind::Interstitial, "inter");
            mediation.SetReady("inter", true);  // the loop has loaded the next
        }
        EXPECT_TRUE(FramesUntil([&] { return *done; }));
        return mediation.shows.size() > shows;
    }
    int Lines(const std::string& text) {
        int count = 0;
        for (const auto& line : Logged()) count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(PacingTest, LevelsUpToTheStartIndexShowNothing) {
    // The start index is 2 and itself still excluded: level 2 shows nothing and logs no [INTER]
    // line, level 3 is the first to show.
    progress->currentLevel = 2;
    EXPECT_FALSE(Run(AdsController::ShowTimeInterstitial()));
    EXPECT_FALSE(Run(AdsController::ShowIndependentInterstitial()));
    EXPECT_EQ(Lines("[INTER]"), 0);
    progress->currentLevel = 3;
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
}

TEST_F(PacingTest, TimePacedShowsKeepTheIntervalFromTheEndOfTheLastOne) {
    progress->currentLevel = 5;
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
    // With no earlier show there is no interval to measure, so the first one goes through on its
    // own branch.
    EXPECT_EQ(Lines("[INTER] SITI first empty"), 1);
    EXPECT_EQ(Lines("[INTER] TimeInterstitialShowed"), 1);

    // Run kept the ad open for 3 seconds. Measured from its start, 119 + 3 = 122 would be enough;
    // measured from its end it is 119, short of 120, and refused.
    Step(engine::Seconds(119));
    EXPECT_FALSE(Run(AdsController::ShowTimeInterstitial()));
    EXPECT_EQ(Lines("[INTER] SITI intervalLast < intervalInterConfig "), 1);

    // A restart in between shows outside the pacing and moves no clock.
    std::int64_t clock = AdsController::LastDateInterTimeInterval();
    EXPECT_TRUE(Run(AdsController::ShowIndependentInterstitial()));
    EXPECT_EQ(Lines("[INTER] RestartInterstitialShowed"), 1);
    EXPECT_EQ(AdsController::LastDateInterTimeInterval(), clock);

    mediation.SetReady("inter", false);
    // Far more than the interval has passed, so pacing allows the attempt and logs it, but with
    // nothing loaded the clock stays put. The next call can therefore show at once instead of
    // waiting another 120 seconds.
    Step(engine::Seconds(120));
    EXPECT_FALSE(Run(AdsController::ShowTimeInterstitial()));  // nothing loaded
    EXPECT_EQ(Lines("[INTER] SITI show inter"), 1);
    EXPECT_EQ(AdsController::LastDateInterTimeInterval(), clock);
    mediation.SetReady("inter", true);
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
    EXPECT_EQ(Lines("[INTER] SITI show inter"), 2);
    EXPECT_GT(AdsController::LastDateInterTimeInterval(), clock);
}

TEST_F(PacingTest, ExactlyTheIntervalIsEnoughAndZeroMeansEveryCall) {
    progress->currentLevel = 4;
    pacing->interval = 10;
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
    // Refusal needs less than the interval: 10 against 10 is let through.
    Step(engine::Seconds(10));
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
    // Read at call time, so the change works without a restart; elapsed time is not below 0, and
    // two calls in a row both show.
    pacing->interval = 0;
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
    EXPECT_TRUE(Run(AdsController::ShowTimeInterstitial()));
}

}  // namespace
}  // namespace hm

/*
 * Runs the ad dispatchers, the reloading strategy and the event relay against scripted mediation
 * and bidding services. A test starts an asynchronous show or load, raises the service's
 * callbacks, some from another thread, and runs frames until the answer appears. The answer is an
 * optional that stays empty while the task runs, which is how the tests tell waiting from
 * finished. Time is advanced by the tests, so pauses and timeouts are checked without waiting for
 * them.
 */
#include "ads_analytics/ads/ad_dispatcher.h"

#include <gtest/gtest.h>

#include "ads_analytics/ads/ad_strategy.h"
#include "ads_analytics/ads/global_ads_events.h"
#include "ads_fixture.h"

namespace hm {
namespace {

using T = MediationEventType;

class AdDispatcherTest : public testing::AdsTest {
protected:
    // Shows an ad of the unit and plays the callbacks, each from another thread.
    AdDisplayResult Play(AdDispatcher& dispatcher, AdKind kind,
                         std::vector<MediationEvent> script) {
        // Without a ready ad the show would answer NotLoaded before any callback was played.
        mediation.SetReady(dispatcher.ID, true);
        auto answer = Start(dispatcher.ShowAsync());
        EXPECT_TRUE(dispatcher.IsAttemptToShow());
        for (auto& event : script) {
            event.kind = kind;
            // Only an empty unit is filled in, so a script can name a foreign unit and have it
            // kept.
            if (event.adUnitId.empty()) event.adUnitId = dispatcher.ID;
            mediation.RaiseFromAnotherThread(event);
        }
        // Callbacks raised on another thread need frames before the waiting show can finish.
        EXPECT_TRUE(FramesUntil([&] { return answer->has_value(); }));
        EXPECT_FALSE(dispatcher.IsAttemptToShow());
        // A show that never ends yields NotLoaded, which no scripted case expects, so the caller's
        // comparison fails too instead of reading an empty optional.
        return answer->value_or(AdDisplayResult::NotLoaded);
    }
};

TEST_F(AdDispatcherTest, OutcomesOfAShow) {
    struct Case {
        const char* name;
        AdKind kind;
        std::vector<MediationEvent> script;
        AdDisplayResult expected;
    };
    // The first deciding callback settles the show. For a rewarded ad, Hidden means Success only
    // if the reward came before it; for an interstitial, Hidden alone is Success. After
    // DisplayFailed, the later Hidden changes nothing. In "another unit first", the foreign reward
    // and close would add up to Success if units were not compared; the expected Canceled shows
    // that only the dispatcher's own Hidden counted.
    const std::vector<Case> cases = {
        {"reward then close",
         AdKind::Rewarded,
         {{.type = T::Displayed}, {.type = T::RewardReceived}, {.type = T::Hidden}},
         AdDisplayResult::Success},
        {"closed early",
         AdKind::Rewarded,
         {{.type = T::Displayed}, {.type = T::Hidden}},
         AdDisplayResult::Canceled},
        {"reward after close",
         AdKind::Rewarded,
         {{.type = T::Hidden}, {.type = T::RewardReceived}},
         AdDisplayResult::Canceled},
        {"rewarded display failure",
         AdKind::Rewarded,
         {{.type = T::DisplayFailed}, {.type = T::Hidden}},
         AdDisplayResult::Failed},
        {"another unit first",
         AdKind::Rewarded,
         {{.type = T::RewardReceived, .adUnitId = "other"},
          {.type = T::Hidden, .adUnitId = "other"},
          {.type = T::Hidden}},
         AdDisplayResult::Canceled},
        {"interstitial closed",
         AdKind::Interstitial,
         {{.type = T::Hidden}},
         AdDisplayResult::Success},
        {"interstitial display failure",
         AdKind::Interstitial,
         {{.type = T::DisplayFailed}, {.type = T::Hidden}},
         AdDisplayResult::Failed},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::unique_ptr<AdDispatcher> dispatcher;
        if (each.kind == AdKind::Rewarded)
            dispatcher = std::make_unique<RewardedDispatcher>("reward", Context());
        else
            dispatcher = std::make_unique<InterstitialDispatcher>("inter", Context());
        EXPECT_EQ(Play(*dispatcher, each.kind, each.script), each.expected);
    }
    // Seven cases, seven shows. This is an assertion because front and back need a filled list.
    // The placements below also depend on the table beginning with a rewarded case and ending with
    // an interstitial one.
    ASSERT_EQ(mediation.shows.size(), cases.size());
    EXPECT_EQ(mediation.shows.front().placement, "Rewarded_Dispatcher");
    EXPECT_EQ(mediation.shows.back().placement, "Interstitial_Dispatcher");
}

TEST_F(AdDispatcherTest, NothingLoadedAnswersNotLoaded) {
    RewardedDispatcher rewarded("reward", Context());
    InterstitialDispatcher interstitial("inter", Context());
    auto first = Start(rewarded.ShowAsync());
    auto second = Start(interstitial.ShowAsync());
    // No frame has run since the start, so both shows must answer at once.
    EXPECT_EQ(*first, AdDisplayResult::NotLoaded);
    EXPECT_EQ(*second, AdDisplayResult::NotLoaded);
    // Two shows were turned down but the event is counted once, so the interstitial one must not
    // add to it.
    EXPECT_EQ(events->Count("EventNoRewardedAds"), 1);
    EXPECT_FALSE(rewarded.IsAttemptToShow());
    EXPECT_TRUE(mediation.shows.empty());
}

TEST_F(AdDispatcherTest, RefusedSecondShowLeavesTheRunningOneMarked) {
    RewardedDispatcher rewarded("reward", Context());
    mediation.SetReady("reward", true);
    auto first = Start(rewarded.ShowAsync());
    auto second = Start(rewarded.ShowAsync());
    // The refusal comes without a frame and must not clear the mark, which belongs to the first
    // show.
    EXPECT_EQ(*second, AdDisplayResult::Failed);
    EXPECT_TRUE(rewarded.IsAttemptToShow());  // the first is still on screen
    EXPECT_FALSE(first->has_value());
    EXPECT_EQ(mediation.shows.size(), 1u);

    auto load = Start(rewarded.LoadAsync());  // no load while showing
    EXPECT_EQ(*load, false);
    // The reward has to precede Hidden here, or the first show would end as Canceled.
    mediation.Raise(T::RewardReceived, AdKind::Rewarded, "reward");
    mediation.Raise(T::Hidden, AdKind::Rewarded, "reward");
    ASSERT_TRUE(FramesUntil([&] { return first->has_value(); }));
    EXPECT_EQ(*first, AdDisplayResult::Success);
    EXPECT_FALSE(rewarded.IsAttemptToShow());
    EXPECT_TRUE(mediation.loads.empty());
}

TEST_F(AdDispatcherTest, PresenterThatThrowsFailsThatShowOnly) {
    InterstitialDispatcher interstitial("inter", Context());
    mediation.SetReady("inter", true);
    mediation.throwOnShow = true;
    auto broken = Start(interstitial.ShowAsync());
    EXPECT_EQ(*broken, AdDisplayResult::Failed);
    EXPECT_TRUE(LoggedLine("the ad view could not be made"));
    // Reuses the same dispatcher: had the exception left it marked as showing, this show would be
    // refused with Failed.
    EXPECT_EQ(Play(interstitial, AdKind::Interstitial, {{.type = T::Hidden}}),
              AdDisplayResult::Success);
}

TEST_F(AdDispatcherTest, LoadedAdNeedsNoAttempt) {
    InterstitialDispatcher interstitial("inter", Context(RuntimePlatform::Android));
    mediation.SetReady("inter", true);
    auto load = Start(interstitial.LoadAsync());
    EXPECT_EQ(*load, true);
    EXPECT_EQ(events->Count("Ads_Interstitial_Loading_Started"), 0);
    // On Android a load begins with a bid, so an empty list shows that readiness is checked before
    // bidding.
    EXPECT_TRUE(bidding.requests.empty());
}

TEST_F(AdDispatcherTest, PhonesBidFirstAndHandTheAnswerToTheLoad) {
    struct Case {
        RuntimePlatform platform;
        AdKind kind;
        bool bidSucceeds;
        const char* request;  // "" for no bid at all
        const char* extra;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, AdKind::Interstitial, true, "interstitial slot-i",
         "inter:amazon_ad_response=bid"},
        {RuntimePlatform::IPhone, AdKind::Rewarded, false, "video 320x480 slot-r",
         "reward:amazon_ad_error=no fill"},
        {RuntimePlatform::Other, AdKind::Rewarded, true, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        // The fakes outlive each case. The ready set matters most: the second case leaves "reward"
        // ready, and the third, which uses the same unit, would then answer at once without
        // loading.
        mediation.loads.clear();
        mediation.localExtras.clear();
        bidding.requests.clear();
        mediation.ready.clear();
        std::unique_ptr<AdDispatcher> dispatcher;
        if (each.kind == AdKind::Rewarded)
            dispatcher = std::make_unique<RewardedDispatcher>("reward", Context(each.platform));
        else
            dispatcher = std::make_unique<InterstitialDispatcher>("inter", Context(each.platform));
        auto load = Start(dispatcher->LoadAsync());
        // Tests the first character, so an empty string selects the branch without a bid.
        if (*each.request) {
            ASSERT_EQ(bidding.requests.size(), 1u);
            EXPECT_EQ(bidding.requests[0]->what, each.request);
            EXPECT_TRUE(mediation.loads.empty());  // the load waits for the bid
            auto request = bidding.requests[0];
            std::thread([&] {
                if (each.bidSucceeds)
                    request->onSuccess({"bid"});
                else
                    request->onFailure({"no fill"});
            }).join();
            // The bid was answered on another thread, and the load follows only as frames run. A
            // failed bid still leads to a load, with the error as its extra.
            ASSERT_TRUE(FramesUntil([&] { return mediation.LoadCount() == 1; }));
            EXPECT_EQ(mediation.localExtras, std::vector<std::string>{each.extra});
        } else {
            EXPECT_TRUE(bidding.requests.empty());
            EXPECT_EQ(mediation.LoadCount(), 1u);
        }
        mediation.Raise(T::Loaded, each.kind, "elsewhere");  // another unit: still waiting
        Frame();
        EXPECT_FALSE(load->has_value());
        mediation.SetReady(dispatcher->ID, true);
        mediation.RaiseFromAnotherThread(
            {.type = T::Loaded, .kind = each.kind, .adUnitId = dispatcher->ID});
        ASSERT_TRUE(FramesUntil([&] { return load->has_value(); }));
        EXPECT_EQ(*load, true);
    }
    // Events are not cleared between cases: one interstitial load on Android, and two rewarded
    // ones on IPhone and Other.
    EXPECT_EQ(events->Count("Ads_Interstitial_Loading_Started"), 1);
    EXPECT_EQ(events->Count("Ads_Rewarded_Loading_Started"), 2);
}

TEST_F(AdDispatcherTest, SilentServicesEndTheAttemptAfterTenSeconds) {
    RewardedDispatcher rewarded("reward", Context());
    double began = runtime->GetScheduler().UnscaledTime();
    auto load = Start(rewarded.LoadAsync());
    double endedAt = 0;
    // At most 1200 steps of 10 ms, or 12 s of game time, which passes the 10 s limit yet ends the
    // loop if the load never does. Such small steps are needed for the 0.15 s tolerance below.
    for (int i = 0; i < 1200 && !load->has_value(); ++i) {
        host.Advance(std::chrono::milliseconds(10));
        runtime->Frame();
        endedAt = runtime->GetScheduler().UnscaledTime();
    }
    ASSERT_TRUE(load->has_value());
    EXPECT_EQ(*load, false);
    EXPECT_NEAR(endedAt - began, 10.0, 0.15);
    // Running out of time answers false but is not logged as a failed load.
    EXPECT_FALSE(LoggedLine("loading reward failed"));

    // A late answer still loads the ad, which the next pass finds ready.
    mediation.SetReady("reward", true);
    mediation.Raise(T::Loaded, AdKind::Rewarded, "reward");
    EXPECT_TRUE(rewarded.IsReady());
}

TEST_F(AdDispatcherTest, StrategyKeepsLoadingUntilCompleted) {
    auto rewarded = std::make_shared<RewardedDispatcher>("reward", Context());
    RewardedAdStrategy strategy(rewarded);
    strategy.OnStart();
    EXPECT_EQ(mediation.LoadCount(), 1u);
    mediation.Raise(T::LoadFailed, AdKind::Rewarded, "reward");
    // Lets the failed attempt end, so that the pause starts before time is advanced.
    Frame();
    Step(engine::Seconds(0.25));
    EXPECT_EQ(mediation.LoadCount(), 1u);  // the 300 ms pause
    // Brings the time since the failure to just over 0.5 s, past the 0.3 s pause, so the second
    // load has begun.
    Step(engine::Seconds(0.25));
    EXPECT_EQ(mediation.LoadCount(), 2u);

    strategy.OnComplete();  // the attempt in progress still ends on its own
    mediation.Raise(T::LoadFailed, AdKind::Rewarded, "reward");
    // Two seconds would hold six pauses of 300 ms, so a loop still running would have loaded
    // again.
    Step(engine::Seconds(2));
    EXPECT_EQ(mediation.LoadCount(), 2u);
    EXPECT_EQ(events->Count("Ads_Rewarded_Loading_Started"), 2);
}

TEST_F(AdDispatcherTest, DummyAnswersSuccessAtOnce) {
    DummyDispatcher dummy;
    // No frame runs in this test, so both answers must be there as soon as the task starts.
    EXPECT_EQ(*Start(dummy.ShowAsync()), AdDisplayResult::Success);
    EXPECT_EQ(*Start(dummy.LoadAsync()), true);
    EXPECT_TRUE(dummy.IsReady());
    EXPECT_FALSE(dummy.IsAttemptToShow());
}

TEST_F(AdDispatcherTest, TheRelayRaisesEachCallbackByItsOwnNameOnTheCallbacksThread) {
    GlobalAdsEvents::Init(mediation);
    // If the second call subscribed again, every callback would be heard twice and the list below
    // would have four entries.
    GlobalAdsEvents::Init(mediation);  // once per run
    std::vector<std::string> heard;
    std::thread::id main = std::this_thread::get_id(), on;
    auto collapsed = GlobalAdsEvents::BannerCollapsed().Subscribe([&](const MediationEvent& e) {
        heard.push_back("collapsed " + e.adUnitId);
        on = std::this_thread::get_id();
    });
    auto received = GlobalAdsEvents::RewardedReceived().Subscribe(
        [&](const MediationEvent& e) { heard.push_back("reward " + e.adUnitId); });
    // No frame runs before the checks, so the relay must pass the event on directly in the raising
    // thread.
    mediation.RaiseFromAnotherThread(
        {.type = T::Collapsed, .kind = AdKind::Banner, .adUnitId = "b"});
    mediation.Raise(T::RewardReceived, AdKind::Rewarded, "r");
    // The event type matches but the ad kind does not, so the rewarded event must stay silent.
    mediation.Raise(T::RewardReceived, AdKind::Interstitial, "i");  // another ad type
    EXPECT_EQ(heard, (std::vector<std::string>{"collapsed b", "reward r"}));
    // An id that was never assigned would also differ from the main thread's; the list check above
    // proves that the handler ran.
    EXPECT_NE(on, main);
}

}  // namespace
}  // namespace hm

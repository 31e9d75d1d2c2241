/*
 * Gives ad tests a set of fake collaborators and a way to run coroutines against them. A test sets
 * plain fields such as the level, the interval or the consent flag, and the fakes read them when
 * asked. AdsTest registers the recorder with the hub, bundles the fakes through Context or
 * Services, and runs tasks in its scope through Start, whose shared result the test polls while it
 * moves frames and time on.
 */
#pragma once

// The ad tests' world: fake ad services, a progress record and pacing values the test sets,
// and a provider that records every analytics event the ads send.

#include <algorithm>
#include <optional>

#include "ads_analytics/ads/ad_dispatcher.h"
#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics_fixture.h"
#include "support/platform/fake_ad_services.h"
#include "support/platform/fake_analytics_services.h"

namespace hm::testing {

class FakeProgress : public IAdProgress {
public:
    engine::Task<> Load() override { co_return; }
    engine::Task<int> CurrentLevel() override { co_return currentLevel; }
    // Answers the total after the new ad is added: starting from 4 it gives 5, which a milestone
    // list holding 5 can match.
    engine::Task<int> AddFullScreenAd() override { co_return ++fullScreenAds; }
    int currentLevel = 1;
    int fullScreenAds = 0;
};

class FakePacing : public IAdPacingConfig {
public:
    int InterStartIndex() const override { return startIndex; }
    int InterTimeInterval() const override { return interval; }
    int startIndex = 2;
    int interval = 120;
};

class EventRecorder : public IAnalytics {
public:
    engine::Task<bool> Init() override { co_return true; }
    // Parameters and template name are dropped, so tests judge events here by name and order
    // alone.
    void SendCustomEvent(const std::string& eventName, const EventParams*,
                         const std::optional<std::string>&) override {
        names.push_back(eventName);
        engine::Scheduler* scheduler = engine::Scheduler::Current();
        // Once false this stays false, so one event from a wrong thread marks the whole run; a
        // thread with no current scheduler counts as wrong too.
        allOnMainThread = allOnMainThread && scheduler && scheduler->IsMainThread();
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;
    bool allOnMainThread = true;
};

class AdsTest : public RuntimeTest {
protected:
    AdsTest() {
        Analytics::Init();
        Analytics::RegisterProvider(events);
        AdSdkSettings& settings = AdSdkSettings::Instance();
        settings.MediationSdkKey = "sdk-key";
        settings.AndroidSettings.InterstitialAdUnitId = "inter";
        settings.AndroidSettings.RewardedAdUnitId = "reward";
        settings.AndroidSettings.BannerAdUnitId = "banner";
        settings.AndroidSettings.BiddingAppId = "bid-app";
        settings.AndroidSettings.BiddingInterstitialSlotId = "slot-i";
        settings.AndroidSettings.BiddingRewardedVideoSlotId = "slot-r";
        settings.AndroidSettings.BiddingBannerSlotId = "slot-b";
    }

    std::shared_ptr<AdContext> Context(RuntimePlatform platform = RuntimePlatform::Other) {
        auto context = std::make_shared<AdContext>();
        context->mediation = &mediation;
        context->bidding = &bidding;
        context->platform = platform;
        context->scheduler = &runtime->GetScheduler();
        return context;
    }

    AdServices Services(RuntimePlatform platform = RuntimePlatform::Other) {
        AdServices services;
        services.mediation = &mediation;
        services.bidding = &bidding;
        services.analytics = analytics.Services();
        services.platform = platform;
        services.preferences = preferences;
        services.progress = progress;
        services.pacing = pacing;
        // Reads consent when the ads ask, not when the bundle is built, so a later change to the
        // flag still counts.
        services.canRequestAds = [this] { return consent; };
        return services;
    }

    // Starts a task and keeps what it answers.
    template <typename T>
    std::shared_ptr<std::optional<T>> Start(engine::Task<T> task) {
        // Stays empty until the task finishes; the shared pointer keeps the slot alive for
        // whichever of task and test lasts longer.
        auto answer = std::make_shared<std::optional<T>>();
        // The lambda takes its data as parameters because a coroutine keeps those in its frame;
        // captures would die with the temporary lambda object once this statement ends.
        scope.Start(
            [](engine::Task<T> task, std::shared_ptr<std::optional<T>> answer) -> engine::Task<> {
                *answer = co_await std::move(task);
            }(std::move(task), answer));
        return answer;
    }
    std::shared_ptr<bool> Start(engine::Task<> task) {
        auto done = std::make_shared<bool>(false);
        scope.Start([](engine::Task<> task, std::shared_ptr<bool> done) -> engine::Task<> {
            co_await std::move(task);
            *done = true;
        }(std::move(task), done));
        return done;
    }

    FakeMediation mediation;
    FakeBidding bidding;
    FakeAnalyticsServices analytics;
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::shared_ptr<FakePacing> pacing = std::make_shared<FakePacing>();
    std::shared_ptr<EventRecorder> events = std::make_shared<EventRecorder>();
    bool consent = true;
    // Declared last and so destroyed first, while the fakes above still exist.
    engine::TaskScope scope;
};

}  // namespace hm::testing

/*
 * Checks how one event sent through Analytics reaches the metrics, attribution and platform
 * services and then the second hub, and how start-up decides which services take part. The fakes
 * and CoreRecorder write into one journal, which makes the order across both hubs visible.
 * StartHandler runs AnalyticsHandler::Init to its end by stepping game time; until it has run, the
 * first hub has no providers. The remaining tests cover the debug overlay, which records events
 * even without providers, and the install referrer.
 */
#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/analytics/analytics_debug.h"
#include "ads_analytics/analytics/analytics_handler.h"
#include "ads_analytics/analytics/analytics_providers.h"
#include "ads_analytics/analytics/install_referrer_manager.h"
#include "ads_analytics_fixture.h"
#include "support/platform/fake_analytics_services.h"

namespace hm {
namespace {

// The second hub's provider, recording what it is handed.
class CoreRecorder : public AnalyticsCore::IAnalytics {
public:
    explicit CoreRecorder(testing::AnalyticsJournal& journal) : _journal(journal) {}
    AnalyticsCore::AnalyticsType Type() const override {
        return AnalyticsCore::AnalyticsType::Tarrowby;
    }
    void SetUserData() override {}
    void SendCustomEvent(const std::string& eventName, const EventParams& param) override {
        _journal.lines.push_back("rest:" + eventName);
        events.emplace_back(eventName, param);
    }
    void SendTutorialStep(int) override {}
    void SendBufferedEvents() override {}
    std::vector<std::pair<std::string, EventParams>> events;

private:
    testing::AnalyticsJournal& _journal;
};

class AnalyticsHubTest : public testing::RuntimeTest {
protected:
    AnalyticsHubTest() {
        Analytics::Init();
        core = std::make_shared<CoreRecorder>(fakes.journal);
        AnalyticsCore::Analytics::RegisterProvider(core);
    }

    std::map<std::string, bool> StartHandler() {
        // Declared before the scope so that it is still alive when the scope goes, since the
        // coroutine writes through a reference to it.
        std::optional<std::map<std::string, bool>> answer;
        engine::TaskScope scope;
        scope.Start([](AnalyticsServices services, std::shared_ptr<engine::Preferences> prefs,
                       std::optional<std::map<std::string, bool>>& answer) -> engine::Task<> {
            answer = co_await AnalyticsHandler::Init(services, prefs, false);
        }(fakes.Services(), preferences, answer));
        // Game time for the waits, real time for the preference store's worker.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each turn is 0.25 seconds of game time and at least a millisecond of real time; the real
        // deadline ends a start that never answers.
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            Step(engine::Seconds(0.25));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answer);
        // On a timeout callers go on with an empty map instead of reading an empty optional.
        return answer.value_or(std::map<std::string, bool>{});
    }

    testing::FakeAnalyticsServices fakes;
    std::shared_ptr<CoreRecorder> core;
};

TEST_F(AnalyticsHubTest, EventsBeforeStartUpReachNobodyThenEveryServiceInOrder) {
    // With no provider in the first hub the event goes no further: even the second hub, which has
    // one, does not see it, and it is not sent later, as the exact list below shows.
    Analytics::SendCustomEvent("WelcomeScreenOpen");
    EXPECT_TRUE(fakes.journal.lines.empty());

    auto answer = StartHandler();
    EXPECT_EQ(answer.size(), 4u);
    EXPECT_TRUE(answer.count("SocialSdkProvider"));
    EXPECT_EQ(Analytics::ProviderCount(), 3u);  // the social SDK is started, not registered

    Analytics::SendCustomEvent("AppStart");
    EXPECT_EQ(fakes.journal.lines,
              (std::vector<std::string>{"metrics:AppStart", "attribution:AppStart",
                                        "platform:AppStart", "rest:AppStart"}));
    // Without parameters every service gets an empty map, not a missing one.
    EXPECT_TRUE(fakes.metrics.events.back().hadMap);
    EXPECT_TRUE(fakes.attribution.events.back().params.empty());
    EXPECT_TRUE(fakes.platform.events.back().params.empty());
    EXPECT_TRUE(core->events.back().second.empty());
}

TEST_F(AnalyticsHubTest, EachServiceTypesTheParametersItsOwnWay) {
    StartHandler();
    // Attribution gets the template as the event name and text for every value, with true as
    // "True". Platform keeps the full name, widens int to 64 bits, turns the bool into text and
    // drops the float, so five of six remain. Metrics and the second hub keep six, the float
    // unchanged in metrics.
    Analytics::SendCustomEvent("Level_5_started",
                               EventParams{{"level", 5},
                                           {"big", std::int64_t{7}},
                                           {"ratio", 0.25},
                                           {"scale", 1.5f},
                                           {"won", true},
                                           {"name", std::string("x")}},
                               "Level_{0}_started");

    EXPECT_EQ(fakes.attribution.events.back().name, "Level_{0}_started");
    EXPECT_EQ(fakes.attribution.events.back().params,
              (std::vector<std::pair<std::string, std::string>>{{"level", "5"},
                                                                {"big", "7"},
                                                                {"ratio", "0.25"},
                                                                {"scale", "1.5"},
                                                                {"won", "True"},
                                                                {"name", "x"}}));
    EXPECT_EQ(fakes.platform.events.back().name, "Level_5_started");
    EXPECT_EQ(fakes.platform.events.back().params,
              (std::vector<PlatformParameter>{{"level", std::int64_t{5}},
                                              {"big", std::int64_t{7}},
                                              {"ratio", 0.25},
                                              {"won", std::string("True")},
                                              {"name", std::string("x")}}));
    ASSERT_EQ(fakes.metrics.events.back().params.size(), 6u);
    EXPECT_EQ(fakes.metrics.events.back().params[3].second, EventValue(1.5f));
    EXPECT_EQ(core->events.back().first, "Level_5_started");
    EXPECT_EQ(core->events.back().second.size(), 6u);
}

TEST_F(AnalyticsHubTest, ExclusionAndNullValuesCostOnlyTheAttributionService) {
    StartHandler();
    // The list is matched against the template, not the sent name: Level_3_completed is held back
    // from attribution because Level_{0}_completed is listed. Platform and the second hub still
    // get it.
    AnalyticsConfig::Instance().AttributionUnnecessaryEventsList = {"Level_{0}_completed"};
    Analytics::SendCustomEvent("Level_3_completed", EventParams{}, "Level_{0}_completed");
    // A value of monostate makes attribution give up the whole event with a log line, while
    // platform leaves out that one parameter and still sends the event.
    Analytics::SendCustomEvent("broken", EventParams{{"nothing", std::monostate{}}});

    EXPECT_TRUE(fakes.attribution.events.empty());
    EXPECT_TRUE(LoggedLine("parameter nothing has no value"));
    EXPECT_EQ(fakes.platform.events.size(), 2u);
    EXPECT_TRUE(fakes.platform.events.back().params.empty());  // the null is skipped
    EXPECT_EQ(core->events.size(), 2u);
}

TEST_F(AnalyticsHubTest, InstanceIdIsAskedOnceThenReadFromThePreferences) {
    StartHandler();
    EXPECT_EQ(fakes.platform.instanceIdRequests, 1);
    EXPECT_EQ(preferences->GetString(PlatformAnalyticsProvider::InstanceIdKey), "instance-7");

    // Starts over with the same preferences: the stored id is found, so the service is not asked a
    // second time.
    Analytics::Init();
    StartHandler();
    EXPECT_EQ(fakes.platform.instanceIdRequests, 1);
}

TEST_F(AnalyticsHubTest, EmptyInstanceIdIsNotStoredAndAskedAgain) {
    fakes.platform.instanceId = "";
    StartHandler();
    // No key is written for an empty id, so the next start finds nothing to reuse and asks again:
    // two requests.
    EXPECT_FALSE(preferences->HasKey(PlatformAnalyticsProvider::InstanceIdKey));
    Analytics::Init();
    StartHandler();
    EXPECT_EQ(fakes.platform.instanceIdRequests, 2);
}

TEST_F(AnalyticsHubTest, SlowServicesHoldUpStartUpOnlyForABoundedTime) {
    fakes.platform.unavailableChecks = 2;
    fakes.social.initialized = false;
    auto answer = StartHandler();
    EXPECT_TRUE(answer.count("PlatformAnalyticsProvider"));  // the third check succeeded
    EXPECT_EQ(fakes.platform.dependencyChecks, 3);
    EXPECT_FALSE(answer.count("SocialSdkProvider"));  // never started: given up
    EXPECT_EQ(Analytics::ProviderCount(), 3u);
}

// Services that never come up cost each wait its five seconds and no more.
TEST_F(AnalyticsHubTest, ServicesThatNeverStartAreGivenUpAfterFiveSecondsEach) {
    // Far above the number of checks the provider makes, so it runs out of checks, not the fake
    // out of failures.
    fakes.platform.unavailableChecks = 1000;
    fakes.social.initialized = false;
    double started = runtime->GetScheduler().Time();
    auto answer = StartHandler();
    double waited = runtime->GetScheduler().Time() - started;
    EXPECT_FALSE(answer.count("PlatformAnalyticsProvider"));
    EXPECT_EQ(fakes.platform.dependencyChecks, PlatformAnalyticsProvider::DependencyChecks);
    // Two waits of five seconds, plus 0.5 for the quarter-second steps in which StartHandler sees
    // time; the lower bound asks for at least one full wait.
    EXPECT_LE(waited, 2 * 5.0 + 0.5);
    EXPECT_GE(waited, 5.0);
}

TEST_F(AnalyticsHubTest, FailedStartUpRegistersNothing) {
    // One service failing to start leaves the whole handler without providers and with an empty
    // answer. The later event then stops at the first hub, so not even the second hub writes to
    // the journal.
    fakes.metrics.failStart = true;
    auto answer = StartHandler();
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(Analytics::ProviderCount(), 0u);
    Analytics::SendCustomEvent("AppStart");
    EXPECT_TRUE(fakes.journal.lines.empty());
    EXPECT_TRUE(LoggedLine("template missing"));
}

TEST_F(AnalyticsHubTest, SecondHubRefusesASecondProviderOfOneKind) {
    auto other = std::make_shared<CoreRecorder>(fakes.journal);
    // Both recorders report the same Type, and that is the ground for refusal; the first one stays
    // registered.
    EXPECT_THROW(AnalyticsCore::Analytics::RegisterProvider(other), std::logic_error);
    StartHandler();
    Analytics::SendCustomEvent("after");
    EXPECT_EQ(core->events.size(), 1u);
    EXPECT_TRUE(other->events.empty());
}

TEST_F(AnalyticsHubTest, ProvidersOfSecondHubGetACopyOfTheCallersMap) {
    StartHandler();
    EventParams params{{"a", 1}};
    Analytics::SendCustomEvent("copy", &params);
    params.front().second = 2;
    EXPECT_EQ(core->events.back().second.front().second, EventValue(1));
}

TEST_F(AnalyticsHubTest, EnabledOverlayKeepsEachEventForThirtySeconds) {
    AnalyticsDebug& overlay = AnalyticsDebug::GameHub();
    overlay.SetEnabled(true);
    Analytics::SendCustomEvent("early", EventParams{{"level", 5}, {"name", std::string("x")}});
    EXPECT_TRUE(fakes.journal.lines.empty());  // shown, but no provider yet
    ASSERT_EQ(overlay.Data.size(), 1u);
    // The text is the name and a colon, then name, value and a semicolon for each parameter, with
    // a trailing space.
    EXPECT_EQ(overlay.Data[0].Message, "early: level: 5; name: x; ");
    // 29.5 seconds is inside the thirty, 30.5 outside.
    Step(engine::Seconds(29.5));
    EXPECT_EQ(overlay.Data.size(), 1u);
    Step(engine::Seconds(1));
    EXPECT_TRUE(overlay.Data.empty());
}

class ScriptedReferrer : public IInstallReferrerClient {
public:
    void GetInstallReferrerInfo(std::function<void(InstallReferrerDetails)> done) override {
        // The callback runs on another thread but has returned before this method does, so the
        // manager meets an answer that arrives during its own request.
        std::thread([done, details = details] { done(details); }).join();
    }
    InstallReferrerDetails details;
};

TEST_F(AnalyticsHubTest, InstallReferrerIsLoggedWhenTheStoreAnswers) {
    ScriptedReferrer store;
    store.details.installReferrer = "utm_source=friend";
    store.details.installVersion = "1.4.0";
    std::optional<bool> answer;
    engine::TaskScope scope;
    scope.Start([](IInstallReferrerClient* client, std::optional<bool>& answer) -> engine::Task<> {
        answer = co_await PlayInstallReferrerManager::Init(client);
    }(&store, answer));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(LoggedLine("Install referrer: utm_source=friend"));
    EXPECT_TRUE(LoggedLine("Install version: 1.4.0"));

    store.details = {.errorMessage = "service gone", .responseCode = 2, .failed = true};
    // Without the reset FramesUntil would be satisfied by the first answer, and the log would be
    // read too early.
    answer.reset();
    scope.Start([](IInstallReferrerClient* client, std::optional<bool>& answer) -> engine::Task<> {
        answer = co_await PlayInstallReferrerManager::Init(client);
    }(&store, answer));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(LoggedLine("Exception message: service gone"));
    EXPECT_TRUE(LoggedLine("Response code: 2"));
}

}  // namespace
}  // namespace hm

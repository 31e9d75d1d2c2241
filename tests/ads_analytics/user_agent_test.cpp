/*
 * These tests check how the user agent service describes the device in its header and where its
 * identifiers come from. Service() builds an agent for a chosen platform over the fixture's facts,
 * preferences and fake advertising-id client. Every service of a test shares the same preferences,
 * so a second one stands for the next run of the app. Fetches are coroutines that finish over
 * later frames, which Await steps through.
 */
#include <gtest/gtest.h>

#include "ads_analytics/rest/user_agent_service.h"
#include "ads_analytics_fixture.h"
#include "support/platform/fake_advertising_id.h"

namespace hm {
namespace {

class UserAgentTest : public testing::RuntimeTest {
protected:
    UserAgentTest() {
        facts.operatingSystem = "Android OS 13 / API-33";
        facts.deviceModel = "Pixel 7";
    }
    // A fetch still running on a worker uses the client: let it end first.
    ~UserAgentTest() override { runtime->GetScheduler().DrainWorkers(); }
    std::shared_ptr<UserAgentService> Service(RuntimePlatform platform) {
        facts.platform = platform;
        return std::make_shared<UserAgentService>(
            UserAgentInstaller::AgentFor(facts, preferences, &client), "1.0.0", facts, preferences);
    }
    // The task is moved into the coroutine's parameter, so the coroutine owns it for as long as it
    // runs. A failed ASSERT here returns from this helper only, and the calling test goes on.
    void Await(engine::Task<> task) {
        bool done = false;
        engine::TaskScope scope;
        scope.Start([](engine::Task<> task, bool& done) -> engine::Task<> {
            co_await std::move(task);
            done = true;
        }(std::move(task), done));
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }

    AppFacts facts;
    // Destroyed before the runtime, which belongs to the base class; hence the wait for the
    // workers in the destructor.
    testing::FakeAdvertisingId client;
};

TEST_F(UserAgentTest, TabletIsADiagonalOfSixAndAHalfInches) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // 1080 by 2400 pixels have a diagonal of about 2632, so 400 dpi gives 6.58 inches and 420
    // gives 6.27. 390 by 520 is exactly 650 pixels, or 6.5 inches at 100 dpi, which shows that the
    // bound itself counts as a tablet. A dpi of zero answers false instead of an endless diagonal.
    for (Case each : {Case{1080, 2400, 400, true}, Case{1080, 2400, 420, false},
                      Case{390, 520, 100, true}, Case{1080, 1920, 0, false}})
        EXPECT_EQ(AndroidUserAgent::IsTablet(each.width, each.height, each.dpi), each.tablet)
            << each.width << "x" << each.height << "@" << each.dpi;
}

// The word "OS" and whatever follows the version are dropped, and repeated blanks do not matter. A
// text without a version comes back unchanged.
TEST_F(UserAgentTest, OperatingSystemIsShortenedToNameAndVersion) {
    EXPECT_EQ(AndroidUserAgent::ShortenOperatingSystem("Android OS 13 / API-33"), "Android 13");
    EXPECT_EQ(AndroidUserAgent::ShortenOperatingSystem("Android  13 x"), "Android 13");
    EXPECT_EQ(AndroidUserAgent::ShortenOperatingSystem("Android 13"), "Android 13");
    EXPECT_EQ(AndroidUserAgent::ShortenOperatingSystem("Linux"), "Linux");
}

TEST_F(UserAgentTest, EachSystemDescribesItselfInTheHeader) {
    facts.screenWidth = 1080;
    facts.screenHeight = 2400;
    facts.screenDpi = 420;
    EXPECT_EQ(Service(RuntimePlatform::Android)->CollectHeader(),
              "com.harrowmere.game/1.0.0 (build: 1; phone/Pixel 7; Android 13) CorvaneSDK/1.0.0");
    // The model's prefix selects "iPad" as the device kind here, and no screen size is changed for
    // it.
    facts.deviceModel = "iPad13,1";
    facts.operatingSystem = "iPadOS 17.1";
    EXPECT_EQ(Service(RuntimePlatform::IPhone)->CollectHeader(),
              "com.harrowmere.game/1.0.0 (build: 1; iPad/iPad13,1; iPadOS 17.1) CorvaneSDK/1.0.0");
    // The facts still describe the iPad, yet the neutral agent answers with its own fixed device
    // and system.
    EXPECT_EQ(Service(RuntimePlatform::Other)->CollectHeader(),
              "com.harrowmere.game/1.0.0 (build: 1; iPhone/iPhone10,3; iOS 16.0) CorvaneSDK/1.0.0");
    auto neutral = Service(RuntimePlatform::Other);
    // Both identifiers exist without any fetch or stored value, and they must differ from each
    // other.
    EXPECT_EQ(neutral->IDFA().size(), 36u);
    EXPECT_NE(neutral->IDFA(), neutral->IDFV());
}

TEST_F(UserAgentTest, AndroidAnswersTheFetchedIdThenTheStoredOne) {
    auto service = Service(RuntimePlatform::Android);
    EXPECT_EQ(service->IDFA(), "");
    service->Initialization();  // nothing stored: no fetch
    EXPECT_EQ(client.requests, 0);

    Await(service->WriteAdvertisingIdentifier());
    EXPECT_EQ(service->IDFA(), client.id);
    EXPECT_TRUE(service->IsAdvertisingTrackingEnabled());  // the limit flag, as the agent keeps it
    EXPECT_EQ(preferences->GetString(IDFA::AidKey), client.id);

    // Built on the same preferences, it answers the stored id before any fetch of its own.
    auto later = Service(RuntimePlatform::Android);  // the next run, before its fetch
    EXPECT_EQ(later->IDFA(), client.id);
    later->Initialization();  // stored before: fetched again
    // The count of two is the awaited fetch and the one Initialization has just started; that one
    // is not awaited, so frames are stepped until it reaches the client.
    ASSERT_TRUE(FramesUntil([&] { return client.requests == 2; }));
}

TEST_F(UserAgentTest, FailingClientChangesNothing) {
    preferences->SetString(IDFA::AidKey, "kept");
    client.error = "no advertising-id service";
    // Both platforms read the same preference key, so one stored value serves for both.
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhone}) {
        auto service = Service(platform);
        Await(service->WriteAdvertisingIdentifier());
        EXPECT_EQ(preferences->GetString(IDFA::AidKey), "kept");
        EXPECT_EQ(service->IDFA(), "kept");
    }
    client.error.clear();
    client.silent = true;  // never answers: the caller still goes on
    auto service = Service(RuntimePlatform::IPhone);
    bool done = false;
    engine::TaskScope scope;
    // Started by hand instead of through Await, because the test itself must let six seconds pass:
    // the wait for a silent client has to give up within them. The service is passed by value, so
    // the coroutine shares its ownership.
    scope.Start([](std::shared_ptr<UserAgentService> service, bool& done) -> engine::Task<> {
        co_await service->WriteAdvertisingIdentifier();
        done = true;
    }(service, done));
    Step(engine::Seconds(6));
    EXPECT_TRUE(done);
    EXPECT_EQ(preferences->GetString(IDFA::AidKey), "kept");
}

TEST_F(UserAgentTest, SecondPhoneSystemStoresTheIdentifierThatCallsBackFromAnotherThread) {
    auto service = Service(RuntimePlatform::IPhone);
    // Before a fetch this platform answers a fixed placeholder, where Android answers an empty
    // string.
    EXPECT_EQ(service->IDFA(), iOSUserAgent::NoIdentifier);
    Await(service->WriteAdvertisingIdentifier());
    EXPECT_EQ(service->IDFA(), client.id);
}

TEST_F(UserAgentTest, IdentifiersOfTheAnalyticsServicesComeFromThePreferences) {
    auto service = Service(RuntimePlatform::Android);
    EXPECT_EQ(service->PlatformAnalyticsID(), "");
    // Written after the service was made and still seen below, so these ids are read from the
    // preferences at each call and not kept from construction.
    preferences->SetString("firebase-instance-id", "fid");
    preferences->SetString("AppsflyerID", "afid");
    EXPECT_EQ(service->PlatformAnalyticsID(), "fid");
    EXPECT_EQ(service->AttributionID(), "afid");
    EXPECT_EQ(service->AcceptLanguage(), "en-US");
}

}  // namespace
}  // namespace hm

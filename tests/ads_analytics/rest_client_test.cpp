/*
 * These tests run the analytics queue against a local HTTP server, from the static event call to
 * the JSON body and headers that arrive. The fixture binds the user agent, web and analytics
 * installers into one container and takes the queue processor from it. Events gather in a buffer
 * that becomes a batch at the twentieth event or when the window loses focus, and a batch leaves
 * the queue once it is delivered. Simulated time moves only when a test advances the host, while
 * the server answers in real time, so the waits combine frames with short sleeps. A few tests skip
 * the container and check dates, parameter types, addresses or a single request directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/rest/analytics_installers.h"
#include "ads_analytics/rest/buffer.h"
#include "ads_analytics/rest/queue_processor.h"
#include "ads_analytics/rest/user_agent_service.h"
#include "ads_analytics_fixture.h"
#include "foundation/container/container.h"
#include "support/engine/net/test_server.h"

namespace hm {
namespace {

using Json = nlohmann::ordered_json;
// Looked for in each logged line at teardown, so it must be a text that no log line holds by
// chance.
constexpr const char* Token = "token-4f9a";

// ordered_json iterates in the order of the text, so comparing this list also pins the order in
// which members are written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

class RestClientTest : public testing::RuntimeTest {
protected:
    RestClientTest() {
        server.Answer("/sdk/product-events", {.status = 200, .body = "{}"});
        facts.platform = RuntimePlatform::Android;
        facts.applicationId = "com.harrowmere.game";
        facts.version = "1.4.0";
        facts.operatingSystem = "Android OS 13 / API-33";
        facts.deviceModel = "Pixel 7";
        facts.deviceId = "device-1";
        facts.cultureName = "pt-BR";
        facts.languageCode = "pt";
        facts.regionCode = "BR";
        facts.screenWidth = 1080;
        facts.screenHeight = 2400;
        facts.screenDpi = 420;
    }
    ~RestClientTest() override {
        // No line of the whole run may carry the token.
        for (const auto& line : Logged()) EXPECT_EQ(line.find(Token), std::string::npos) << line;
        // The client goes before the server, which would wait for its kept-alive connection.
        processor.reset();
        containerHolder.reset();
        runtime.reset();
    }

    // The bindings come first, then Initialization, and only then is the processor taken out. The
    // address must be in the settings before the analytics installer binds them. A test that
    // replaces the runtime does so before calling this.
    void Install(std::string address) {
        UserAgentInstaller{}.InstallBindings(container, facts, preferences, nullptr);
        WebInstaller{.androidToken = Token, .iosToken = "unused"}.InstallBindings(container);
        AnalyticsInstaller analytics;
        analytics.settings.destinationPath = std::move(address);
        analytics.InstallBindings(container);
        container.Initialization();
        processor = container.GetInstance<QueueProcessor>();
    }
    void Install() { Install(server.Url("/sdk/product-events")); }

    // A frame of the first scene's host: the queue is ticked every frame.
    void HostFrame(double seconds = 0.25) {
        host.Advance(engine::Seconds(seconds));
        runtime->Frame();
        if (hostAlive) container.Tick();
    }
    // The limit is in real time because the server's answers are. Each pass moves the simulated
    // clock by 1 ms and sleeps at least 1 ms, so ten seconds hold at most 10,000 passes, or 10 s
    // of simulated time, which stays below the twelve-second retry. The last call of done() counts
    // a condition met by the final frame.
    bool HostFramesUntil(std::function<bool()> done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            HostFrame(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Send(const std::string& name, EventParams params = {}) {
        AnalyticsCore::Analytics::SendCustomEvent(name, &params);
    }
    // Giving focus first makes the second event a real change from focused to unfocused, whatever
    // the state was before. Each event gets its own frame to be handled in.
    void LoseFocus() {
        host.Inject(engine::FocusEvent{true});
        HostFrame(0.001);
        host.Inject(engine::FocusEvent{false});
        HostFrame(0.001);
    }
    // Names come in the order of the batch. A body that is not JSON throws, which fails the test.
    std::vector<std::string> EventNames(const engine::ReceivedRequest& request) {
        std::vector<std::string> names;
        Json body = Json::parse(request.body);
        for (const auto& event : body["events"]) names.push_back(event["event_key"]);
        return names;
    }

    engine::TestServer server;  // outlives the client's kept-alive connection
    AppFacts facts;
    // Held by pointer so that the destructor can end the container at a chosen point instead of in
    // member order.
    std::unique_ptr<BaseContainer> containerHolder = std::make_unique<BaseContainer>();
    BaseContainer& container = *containerHolder;
    std::shared_ptr<QueueProcessor> processor;
    // Cleared by a test after it disposes the container, so that later frames no longer tick it.
    bool hostAlive = true;
};

TEST_F(RestClientTest, TwentiethEventPostsTheBatchAsTheEndpointExpects) {
    // A device three hours east of UTC.
    runtime.reset();
    engine::HeadlessHost::Options options;
    options.utcOffset = std::chrono::minutes(180);
    // The host's date is in UTC: 10:45:10 plus 180 minutes gives the 13:45:10+03:00 expected of
    // the first event.
    options.date = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(10) +
                   std::chrono::minutes(45) + std::chrono::seconds(10);
    engine::HeadlessHost offsetHost(options);
    // This runtime stands on the local host, so HostFrame, which advances the fixture's host, is
    // of no use here and the test steps its frames by hand.
    runtime = std::make_unique<engine::Runtime>(offsetHost, engine::RuntimeOptions{folder});
    Install();

    Send("level_start", {{"level", 5}, {"name", std::string("x")}});
    // Eighteen ticks and level_start make 19 events, one short of a full buffer, so the frame and
    // tick that follow must post nothing.
    for (int i = 1; i < 19; ++i) Send("tick");
    offsetHost.Advance(engine::Seconds(0.01));
    runtime->Frame();
    container.Tick();
    EXPECT_TRUE(server.Received().empty());
    Send("last");  // the 20th
    // No frame runs between the twentieth event and this wait: filling the buffer is enough to
    // start the post.
    ASSERT_TRUE(server.WaitForRequests(1));
    Send("next");  // begins a new buffer

    engine::ReceivedRequest request = server.Received().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/sdk/product-events");
    // The diagonal is about 2632 pixels, and at 420 dpi that is 6.27 inches, below the tablet
    // bound, hence "phone".
    EXPECT_EQ(request.Header("User-Agent"),
              "com.harrowmere.game/1.4.0 (build: 1; phone/Pixel 7; Android 13) CorvaneSDK/1.0.0");
    EXPECT_EQ(request.Header("Accept-Language"), "pt-BR");
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");

    Json body = Json::parse(request.body);
    EXPECT_EQ(Keys(body),
              (std::vector<std::string>{"events", "idfa", "idfv", "firebase_id", "appsflyer_id",
                                        "device_language", "device_region"}));
    EXPECT_EQ(body["events"].size(), 20u);
    EXPECT_EQ(body["idfa"], "");  // nothing fetched or stored yet
    EXPECT_EQ(body["idfv"], "device-1");
    EXPECT_EQ(body["appsflyer_id"], "");
    EXPECT_EQ(body["device_language"], "pt");
    EXPECT_EQ(body["device_region"], "BR");
    const Json& first = body["events"][0];
    EXPECT_EQ(Keys(first), (std::vector<std::string>{"event_key", "params", "event_date"}));
    EXPECT_EQ(first["event_key"], "level_start");
    EXPECT_EQ(first["event_date"], "2024-05-01T13:45:10+03:00");
    EXPECT_EQ(first["params"], Json::parse(R"([{"param_key":"level","param_int_value":5},
                              {"param_key":"name","param_string_value":"x"}])"));
    // An event sent without parameters still carries the member, as an empty array.
    EXPECT_EQ(body["events"][1]["params"], Json::array());
    EXPECT_NE(request.body.find('\n'), std::string::npos);  // indented, a member a line
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames are needed for the reply to be taken in on the runtime's side. Count() can reach zero
    // although "next" is still buffered, because only queued batches are counted.
    while (processor->Count() > 0 && std::chrono::steady_clock::now() < deadline) {
        offsetHost.Advance(engine::Seconds(0.01));
        runtime->Frame();
    }
    EXPECT_EQ(processor->Count(), 0u);  // delivered and removed
    // The runtime refers to offsetHost, a local, so it has to go before this scope ends; the
    // fixture's destructor would be too late.
    runtime.reset();
}

TEST(EventDateTest, TheDateIsReadBackExactlyAsWrittenAndNothingElseIs) {
    for (const char* text :
         {"2024-05-01T13:45:10+03:00", "1999-12-31T23:59:59-09:30", "2024-02-29T00:00:00+00:00"}) {
        auto read = EventDataTimeConverter::Read(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(EventDataTimeConverter::Write(*read), text);
    }
    // The sign covers the minutes too: -(9 * 60 + 30) = -570.
    EXPECT_EQ(EventDataTimeConverter::Read("1999-12-31T23:59:59-09:30")->utcOffset,
              std::chrono::minutes(-570));
    // The reader takes just the form that Write produces, so even "Z", which ISO 8601 allows for
    // UTC, is refused, as are a one-digit offset hour and 75 offset minutes.
    for (const char* text :
         {"2024-05-01 13:45:10+03:00", "2024-05-01T13:45:10", "2024-05-01T13:45:10Z",
          "2024-05-01T13:45:10+3:00", "2024-13-01T13:45:10+03:00", "2024-05-01T13:45:10+03:75", ""})
        EXPECT_FALSE(EventDataTimeConverter::Read(text)) << text;
}

TEST_F(RestClientTest, ValuesAreTypedForTheEndpoint) {
    struct Case {
        EventValue value;
        const char* expected;
    };
    // Only 32-bit integers and floats have numeric members; 64-bit integers, doubles, booleans and
    // null travel as strings. The 0.1f case shows that a float is not simply widened: as a double
    // it would be 0.10000000149..., which differs from the parsed 0.1.
    const Case cases[] = {
        {std::int32_t{5}, R"({"param_key":"p","param_int_value":5})"},
        {std::string("x"), R"({"param_key":"p","param_string_value":"x"})"},
        {std::int64_t{7}, R"({"param_key":"p","param_string_value":"7"})"},
        {true, R"({"param_key":"p","param_string_value":"True"})"},
        {0.5, R"({"param_key":"p","param_string_value":"0.5"})"},
        {std::monostate{}, R"({"param_key":"p","param_string_value":"null"})"},
        {1.5f, R"({"param_key":"p","param_float_value":1.5})"},
        {0.1f, R"({"param_key":"p","param_float_value":0.1})"},
    };
    for (const Case& each : cases) {
        std::vector<AnalyticParameterDTO> params{AnalyticParameterDTO::From("p", each.value)};
        // The query is built with a null agent, so ToJson must cope without one.
        AnalyticRequest::QueryDTO query(nullptr, {AnalyticEventDTO("e", params, {})});
        Json body = Json::parse(query.ToJson());
        EXPECT_EQ(body["events"][0]["params"][0], Json::parse(each.expected)) << each.expected;
    }
}

TEST_F(RestClientTest, SandboxIsWrittenOnlyForDevelopmentBuilds) {
    for (bool development : {false, true}) {
        AppFacts build = facts;
        build.developmentBuild = development;
        auto agent = std::make_shared<UserAgentService>(
            UserAgentInstaller::AgentFor(build, preferences, nullptr), "1.0.0", build, preferences);
        Json body = Json::parse(AnalyticRequest::QueryDTO(agent, {}).ToJson());
        // A release build leaves the member out altogether instead of writing false.
        EXPECT_EQ(body.contains("sandbox"), development);
        if (development) EXPECT_EQ(body["sandbox"], true);
    }
}

TEST_F(RestClientTest, FailedBatchIsRetriedAfterTwelveSecondsWithLaterBatchesBehindIt) {
    server.Answer("/sdk/product-events", {.status = 500, .body = "down"});
    Install();
    Send("a1");
    Send("a2");
    LoseFocus();
    ASSERT_TRUE(HostFramesUntil([&] { return LoggedLine("Request post GetType is error"); }));
    // Taken at most about a millisecond of simulated time after the failure was logged, which the
    // quarter-second margins around twelve seconds absorb.
    double failedAt = runtime->GetScheduler().Time();
    EXPECT_TRUE(LoggedLine("HTTP 500"));
    Send("b1");
    LoseFocus();
    // The failed batch stays at the head and b1 waits behind it; losing focus queues b1 but does
    // not send it past the head.
    EXPECT_EQ(processor->Count(), 2u);

    server.Answer("/sdk/product-events", {.status = 200, .body = ""});  // delivered, empty body
    while (runtime->GetScheduler().Time() < failedAt + 11.75) HostFrame();
    // Still the first attempt alone: neither the retry nor b1 has gone out 11.75 s after the
    // failure.
    EXPECT_EQ(server.Received().size(), 1u);
    while (runtime->GetScheduler().Time() < failedAt + 12.25) HostFrame();
    // Three requests are the failed attempt, its retry and then b1, which follows without a
    // twelve-second wait of its own.
    ASSERT_TRUE(HostFramesUntil([&] { return server.Received().size() == 3; }));
    auto received = server.Received();
    EXPECT_EQ(EventNames(received[0]), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(EventNames(received[1]), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(EventNames(received[2]), (std::vector<std::string>{"b1"}));
    ASSERT_TRUE(HostFramesUntil([&] { return processor->Count() == 0 && processor->IsIdle(); }));
}

TEST_F(RestClientTest, AnEchoedBodyIsNotADelivery) {
    auto agent = std::make_shared<UserAgentService>(
        UserAgentInstaller::AgentFor(facts, preferences, nullptr), "1.0.0", facts, preferences);
    AnalyticRequest request(agent, Token, {.destinationPath = server.Url("/echo")});
    request.SetParams({std::vector<AnalyticEventDTO>{AnalyticEventDTO("e", {}, {})}});
    // The reply is made from the request's own data, so the parameters must be set before this
    // line.
    server.Answer("/echo", {.status = 200, .body = request.Data()->ToJson()});
    bool sent = false;
    engine::TaskScope scope;
    // The task gets its references as parameters, not captures: the lambda is a temporary that is
    // gone after this statement, while the coroutine lives on. The scope is declared after the
    // request and the flag, so it ends before them.
    scope.Start([](AnalyticRequest& request, bool& sent) -> engine::Task<> {
        co_await request.Send();
        sent = true;
    }(request, sent));
    ASSERT_TRUE(FramesUntil([&] { return sent; }));
    // Status 200 is not enough; a reply equal to the sent body leaves the request incomplete,
    // though Raw() still holds it.
    EXPECT_FALSE(request.IsComplete());
    EXPECT_EQ(request.Raw(), request.Data()->ToJson());
}

TEST_F(RestClientTest, FocusLossFlushesOnlyWhileTheHostLives) {
    Install();
    LoseFocus();  // nothing buffered: nothing sent
    for (int i = 0; i < 3; ++i) Send("e" + std::to_string(i));
    LoseFocus();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(EventNames(server.Received()[0]).size(), 3u);
    // The first batch must be out of the queue before the container is disposed, or it could mix
    // with the requests counted below.
    ASSERT_TRUE(HostFramesUntil([&] { return processor->Count() == 0 && processor->IsIdle(); }));

    container.Dispose();  // the first scene's host has ended
    hostAlive = false;
    // One event short of a full buffer, so only the loss of focus could flush it, and after
    // Dispose that no longer happens.
    for (int i = 0; i < 19; ++i) Send("late");
    LoseFocus();
    for (int i = 0; i < 20; ++i) HostFrame();
    EXPECT_EQ(server.Received().size(), 1u);
    Send("twentieth");  // a full buffer still sends, ticking the queue once
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(EventNames(server.Received()[1]).size(), 20u);
}

TEST_F(RestClientTest, BlanksAreRemovedFromTheAddress) {
    std::string address = server.Url("/sdk/product-events");
    // The blank lands between the port and the path, so trimming the ends alone would not pass.
    address.insert(address.find("/sdk"), " ");
    Install(address);
    Send("e");
    LoseFocus();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Received()[0].path, "/sdk/product-events");
}

// A bare host, with or without a final slash, gets the default path without a doubled slash; an
// address with a path of its own is kept unchanged.
TEST_F(RestClientTest, AddressSettingNamesTheHostOrTheWholeEndpoint) {
    using Tarrowby::Settings;
    EXPECT_EQ(Settings::DestinationFor("https://events.example.com"),
              "https://events.example.com/sdk/product-events");
    EXPECT_EQ(Settings::DestinationFor("https://events.example.com/"),
              "https://events.example.com/sdk/product-events");
    EXPECT_EQ(Settings::DestinationFor("http://127.0.0.1:8080/v2/events"),
              "http://127.0.0.1:8080/v2/events");
}

TEST_F(RestClientTest, TokenIsNeverSentInTheClearToAnotherMachine) {
    Install("http://analytics.example.invalid/sdk/product-events");
    EXPECT_TRUE(LoggedLine("the analytics address is refused"));
    Send("e");
    LoseFocus();
    // A refused address fails through the same error path as an HTTP 500, so the batch stays
    // queued.
    ASSERT_TRUE(HostFramesUntil([&] { return LoggedLine("Request post GetType is error"); }));
    EXPECT_EQ(processor->Count(), 1u);  // kept for a retry, never delivered
}

}  // namespace
}  // namespace hm

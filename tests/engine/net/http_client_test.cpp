/*
 * Runs HttpClient against servers on this machine: TestServer plays scripted answers,
 * RawReplyServer sends fixed bytes and RefusingPort turns connections away. Callbacks run on the
 * client's worker, and Answers passes the response to the test through Wait; Fetch does for tests
 * that need just the response. HttpFailure tells how a transfer ended and is separate from the
 * status, so a 404 is an answer and not a failure. Tests of time-outs rely on the distance between
 * scripted delays and limits, so change those numbers together.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/net/curl_transfer.h"
#include "engine/net/http_test_support.h"
#include "support/engine/net/test_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Delivery = ScriptedAnswer::Delivery;

TEST(HttpClientTest, GetAnswersStatusHeadersBodyAndProgress) {
    TestServer server;
    server.Answer("/Glimmora/level.json",
                  {.body = "{\"level\":7}", .headers = {{"X-Content-Version", "3"}}});
    HttpClient client;
    Answers answers;
    std::vector<HttpProgress> progress;  // Only the worker touches it until the answer is in.
    HttpTransfer transfer = client.Start(
        {.url = server.Url("/Glimmora/level.json")},
        [&](const HttpProgress& step) { progress.push_back(step); }, answers.Callback());

    // Waiting comes first: after it, the worker has finished with progress and the list can be
    // read without a lock.
    HttpResponse response = answers.Wait();
    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.BodyText(), "{\"level\":7}");
    // Asked for in lower case although the server sent capitals, as header names ignore case.
    EXPECT_EQ(response.Header("x-content-version"), "3");
    ASSERT_FALSE(progress.empty());
    // The body is 11 bytes long, and the total is known because the answer states its length; a
    // chunked answer leaves it empty.
    EXPECT_EQ(progress.back().received, 11u);
    EXPECT_EQ(progress.back().total, 11u);
}

TEST(HttpClientTest, ErrorAndRedirectStatusesComeBackAsTheyAre) {
    struct Case {
        int status;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    for (const Case& c : {Case{404, {}, "missing"}, Case{503, {}, "busy"},
                          Case{302, {{"Location", "http://127.0.0.1:1/elsewhere"}}, ""}}) {
        SCOPED_TRACE(c.status);
        TestServer server;
        server.Answer("/object", {.status = c.status, .body = c.body, .headers = c.headers});
        HttpClient client;

        HttpResponse response = Fetch(client, {.url = server.Url("/object")});
        EXPECT_EQ(response.failure, HttpFailure::None) << response.errorText;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.BodyText(), c.body);
        // Succeeded asks for more than a transfer without failure: the status counts too.
        EXPECT_FALSE(response.Succeeded());
        // A redirect is not followed: the server heard one request only.
        EXPECT_EQ(server.Received().size(), 1u);
    }
}

// A stepped host waits for Idle between frames; it must hold until every answer due has been
// handed over, whether the transfer ended, failed, timed out or was cancelled.
TEST(HttpClientTest, IdleOnlyOnceEveryStartedTransferHasEnded) {
    TestServer server;
    // The delay leaves time to see the client busy before the answer comes. The hour below means
    // no answer while the test runs.
    server.Answer("/slow", {.body = "late", .delay = 300ms});
    server.Answer("/stall", {.body = "never", .delay = 1h});
    HttpClient client;
    EXPECT_TRUE(client.Idle());

    // Starts as true, so the callback has to run and find the client busy for the later check to
    // pass. It is written on the worker and read after Wait.
    bool idleInCallback = true;
    Answers answers;
    HttpTransfer slow = client.Start({.url = server.Url("/slow")}, {}, [&](HttpResponse response) {
        // Looked up before the answer is passed on, while the callback is still running.
        idleInCallback = client.Idle();
        answers.Callback()(std::move(response));
    });
    EXPECT_FALSE(client.Idle());
    EXPECT_TRUE(answers.Wait().Succeeded());
    EXPECT_FALSE(idleInCallback) << "the transfer counts until its answer has been handed over";
    // The client turns idle some time after the callback returns, so a single look right after
    // Wait could come too early. This polls for about two seconds before giving up.
    auto waitIdle = [&] {
        for (int i = 0; i < 2000 && !client.Idle(); ++i) std::this_thread::sleep_for(1ms);
        return client.Idle();
    };
    EXPECT_TRUE(waitIdle());

    HttpTransfer stalled = client.Start({.url = server.Url("/stall")}, {}, [](HttpResponse) {});
    EXPECT_FALSE(client.Idle());
    stalled.Cancel();
    EXPECT_TRUE(waitIdle()) << "a cancelled transfer ends too";
    HttpTransfer refused = client.Start({.url = "ftp://127.0.0.1/x"}, {}, [](HttpResponse) {});
    EXPECT_TRUE(waitIdle()) << "so does one refused before sending";
}

TEST(HttpClientTest, StalledTransfersAreAbandoned) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
    };
    // The server is silent either from the start or after a part of the body, so the stall limit
    // has to hold in both phases.
    const Case cases[] = {
        {"before the answer", {.body = "late", .delay = 1h}},
        {"inside the body",
         {.body = std::string(64, 'x'), .delivery = Delivery::Stall, .chunkBytes = 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        server.Answer("/stall", c.answer);
        HttpClient client;

        HttpResponse response = Fetch(client, {.url = server.Url("/stall"), .stallTimeout = 300ms});
        EXPECT_EQ(response.failure, HttpFailure::TimedOut) << response.errorText;
        // A part of the body that did arrive is not handed over with the failure.
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(HttpClientTest, SteadySlowBodyOutlastsTheStallTimeout) {
    TestServer server;
    std::string body(96, 'b');
    // 96 bytes in chunks of 8 make 12 chunks, over a second in all. Each gap of 100 ms stays well
    // below the limit of 400 ms, which has to start again whenever data arrives.
    server.Answer(
        "/slow",
        {.body = body, .delivery = Delivery::Chunked, .chunkBytes = 8, .chunkInterval = 100ms});
    HttpClient client;
    Answers answers;
    std::vector<HttpProgress> progress;
    HttpTransfer transfer = client.Start(
        {.url = server.Url("/slow"), .stallTimeout = 400ms},
        [&](const HttpProgress& step) { progress.push_back(step); }, answers.Callback());

    HttpResponse response = answers.Wait();
    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.BodyText(), body);
    // Twelve chunks 100 ms apart take longer than the stall time-out, and each was seen.
    ASSERT_GE(progress.size(), 2u);
    // The last step counts the whole body; the total stays empty because a chunked answer does not
    // state its length.
    EXPECT_EQ(progress.back().received, body.size());
    EXPECT_EQ(progress.back().total, std::nullopt);
    EXPECT_TRUE(std::ranges::is_sorted(progress, {}, &HttpProgress::received));
}

TEST(HttpClientTest, TotalTimeoutEndsEvenASteadyBody) {
    TestServer server;
    // 100 bytes in chunks of 2 take 50 chunks, about five seconds. The gaps are too short for the
    // stall limit, so it must be the total limit of 500 ms that ends the transfer.
    server.Answer("/slow", {.body = std::string(100, 'b'),
                            .delivery = Delivery::Chunked,
                            .chunkBytes = 2,
                            .chunkInterval = 100ms});
    HttpClient client;

    HttpResponse response =
        Fetch(client, {.url = server.Url("/slow"), .totalTimeout = 500ms, .stallTimeout = 400ms});
    EXPECT_EQ(response.failure, HttpFailure::TimedOut) << response.errorText;
}

TEST(HttpClientTest, BrokenConnectionsAreConnectionFailures) {
    TestServer server;
    server.Answer("/cut",
                  {.body = std::string(1000, 'c'), .delivery = Delivery::Cut, .chunkBytes = 100});
    RefusingPort refusing;
    HttpClient client;

    for (const std::string& url :
         {server.Url("/cut"), "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/"}) {
        SCOPED_TRACE(url);
        // Five seconds are far more than either fault needs; a transfer that hangs would end as
        // TimedOut and fail the check below.
        HttpResponse response = Fetch(client, {.url = url, .stallTimeout = 5s});
        EXPECT_EQ(response.failure, HttpFailure::ConnectionFailed) << response.errorText;
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(HttpClientTest, ServersThatDoNotSpeakHttpAreProtocolErrors) {
    // The first reply is not HTTP at all; the second looks like it but has no status number.
    for (const char* reply : {"SSH-2.0-Server\r\n", "HTTP/1.1 OK\r\n\r\n"}) {
        SCOPED_TRACE(reply);
        RawReplyServer server(reply);
        HttpClient client;

        HttpResponse response = Fetch(
            client,
            {.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/", .stallTimeout = 5s});
        EXPECT_EQ(response.failure, HttpFailure::ProtocolError) << response.errorText;
    }
}

TEST(HttpClientTest, BodiesOverTheLimitAreTooLarge) {
    // A whole answer can state its length up front, but a chunked one cannot, so there the limit
    // has to be applied to what arrives: with chunks of 30 the third reaches 90, over 64.
    for (Delivery delivery : {Delivery::Whole, Delivery::Chunked}) {
        SCOPED_TRACE(static_cast<int>(delivery));
        TestServer server;
        server.Answer("/big",
                      {.body = std::string(100, 'z'), .delivery = delivery, .chunkBytes = 30});
        HttpClient client;

        HttpResponse response = Fetch(client, {.url = server.Url("/big"), .maxBodyBytes = 64});
        EXPECT_EQ(response.failure, HttpFailure::TooLarge) << response.errorText;
        EXPECT_TRUE(response.body.empty());
        // A body exactly as long as the limit is accepted.
        EXPECT_EQ(Fetch(client, {.url = server.Url("/big"), .maxBodyBytes = 100}).failure,
                  HttpFailure::None);
    }
}

TEST(HttpClientTest, PostCarriesHeadersAndBodyAndNoLogShowsTheToken) {
    std::vector<std::string> logged;
    // Lines may come from the client's worker as well as from this thread, so the list needs a
    // lock.
    std::mutex logLock;
    Log::SetSink([&](LogLevel, std::string_view line) {
        std::lock_guard hold(logLock);
        logged.emplace_back(line);
    });
    TestServer server;
    server.Answer("/sdk/product-events", {.body = "accepted"});
    RefusingPort refusing;
    HttpClient client;
    const std::string token = "Bearer secret-token-4711";
    HttpRequest request{.method = HttpMethod::Post,
                        .url = server.Url("/sdk/product-events"),
                        .headers = {{"User-Agent", "Harrowmere/1.0"},
                                    {"Accept", "application/json"},
                                    {"Authorization", token},
                                    {"Content-Type", "application/json"}},
                        .body = "{\n  \"events\": []\n}"};

    HttpResponse response = Fetch(client, request);
    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.BodyText(), "accepted");
    ASSERT_EQ(server.Received().size(), 1u);
    const ReceivedRequest received = server.Received()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/sdk/product-events");
    // The body holds line breaks and spaces, which must arrive unchanged.
    EXPECT_EQ(received.body, request.body);
    EXPECT_EQ(received.Header("Authorization"), token);
    EXPECT_EQ(received.Header("Content-Type"), "application/json");
    EXPECT_EQ(received.Header("User-Agent"), "Harrowmere/1.0");
    EXPECT_EQ(received.Header("Accept"), "application/json");

    // Failures are logged, with the same headers on the request.
    request.url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/sdk/product-events";
    EXPECT_EQ(Fetch(client, request).failure, HttpFailure::ConnectionFailed);
    // The line break would let the value start a header of its own, so the request is refused. The
    // token is part of the refused value, which checks that the logged reason does not quote it.
    request.headers.push_back({"Authorization", "Bearer secret-token-4711\r\nX-Extra: 1"});
    EXPECT_EQ(Fetch(client, request).failure, HttpFailure::Refused);
    // The sink refers to the list and the lock above, so it is removed before the list is read and
    // before both go out of scope.
    Log::SetSink({});
    // One line for each of the two failures; the successful post adds none.
    EXPECT_EQ(logged.size(), 2u);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(HttpClientTest, TlsTrustsOnlyTheGivenCertificateAndOnlyForItsHost) {
    struct Case {
        const char* name;
        std::vector<std::string> certifiedHosts;
        bool trustIt;
        HttpFailure expected;
    };
    // The first two certificates name both forms of this machine's address, so trust is the one
    // difference between them. The third is trusted but names another host, which must still fail.
    const Case cases[] = {
        {"self-signed, not trusted", {"localhost", "127.0.0.1"}, false, HttpFailure::TlsFailed},
        {"self-signed, trusted", {"localhost", "127.0.0.1"}, true, HttpFailure::None},
        {"trusted, but for another host", {"elsewhere.test"}, true, HttpFailure::TlsFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the server, so it is destroyed after it and its certificate file can be
        // read during the request.
        TlsIdentity identity(c.certifiedHosts);
        TestServer server(identity);
        server.Answer("/secure", {.body = "sealed"});
        HttpClient client;
        HttpRequest request{.url = server.Url("/secure"), .stallTimeout = 5s};
        if (c.trustIt) request.caFile = identity.CertificateFile();

        HttpResponse response = Fetch(client, request);
        EXPECT_EQ(response.failure, c.expected) << response.errorText;
        if (c.expected == HttpFailure::None) EXPECT_EQ(response.BodyText(), "sealed");
    }
}

TEST(HttpClientTest, RulesRefuseRequestsBeforeAnythingIsSent) {
    TestServer server;
    // With an answer ready, a request that slips through would succeed and be recorded, and so be
    // noticed.
    server.Answer("/", {.body = "should not be asked"});
    std::string port = std::to_string(server.Port());
    struct Case {
        std::string url;
        std::vector<HttpHeader> headers;
    };
    const Case cases[] = {
        {"http://example.invalid/", {}},
        {"http://127.0.0.1@example.invalid:" + port + "/", {}},
        {"ftp://127.0.0.1:" + port + "/", {}},
        {"file:///etc/hostname", {}},
        {"no address at all", {}},
        {server.Url("/"), {{"X-Note", "one\r\nX-Injected: two"}}},
        {server.Url("/"), {{"Bad Name", "value"}}},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResponse response = Fetch(client, {.url = c.url, .headers = c.headers});
        EXPECT_EQ(response.failure, HttpFailure::Refused) << response.errorText;
        // There was no answer, so the status stays 0.
        EXPECT_EQ(response.status, 0);
    }
    EXPECT_TRUE(server.Received().empty());

    // Plain http is fine to this machine by name too.
    EXPECT_TRUE(Fetch(client, {.url = "http://localhost:" + port + "/"}).Succeeded());
}

TEST(HttpClientTest, ConnectionReuseCanBeTurnedOff) {
    for (bool reuse : {true, false}) {
        SCOPED_TRACE(reuse);
        TestServer server;
        server.Answer("/probe", {.body = "here"});
        HttpClient client;
        // Two requests one after the other through the same client; the first has ended before the
        // second starts, so its connection is free to be used again.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(
                Fetch(client, {.url = server.Url("/probe"), .reuseConnection = reuse}).Succeeded());
        }
        std::vector<ReceivedRequest> received = server.Received();
        ASSERT_EQ(received.size(), 2u);
        // The port is the client's end of the connection. Equal ports mean that one connection
        // carried both requests, and different ports mean two connections.
        EXPECT_EQ(received[0].remotePort == received[1].remotePort, reuse);
    }
}

TEST(HttpClientTest, CurlCodesAreToldApartByWhatFailed) {
    struct Case {
        CURLcode code;
        HttpFailure failure;
    };
    // Errors in sending or receiving count as TransferBroken, but a connection that closes early,
    // with a part of the file or with nothing, counts as ConnectionFailed. The test of broken
    // connections above depends on that split.
    for (const Case& c : {
             Case{CURLE_COULDNT_RESOLVE_HOST, HttpFailure::NameNotResolved},
             Case{CURLE_COULDNT_RESOLVE_PROXY, HttpFailure::NameNotResolved},
             Case{CURLE_SEND_ERROR, HttpFailure::TransferBroken},
             Case{CURLE_RECV_ERROR, HttpFailure::TransferBroken},
             Case{CURLE_COULDNT_CONNECT, HttpFailure::ConnectionFailed},
             Case{CURLE_PARTIAL_FILE, HttpFailure::ConnectionFailed},
             Case{CURLE_GOT_NOTHING, HttpFailure::ConnectionFailed},
             Case{CURLE_OPERATION_TIMEDOUT, HttpFailure::TimedOut},
             Case{CURLE_PEER_FAILED_VERIFICATION, HttpFailure::TlsFailed},
         }) {
        SCOPED_TRACE(curl_easy_strerror(c.code));
        // The mapping is called directly, since several of these codes are hard to bring about
        // with a local server.
        EXPECT_EQ(FailureOfCurlCode(c.code), c.failure);
    }
}

}  // namespace
}  // namespace engine

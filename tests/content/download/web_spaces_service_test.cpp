/*
 * Exercises the content downloader over real sockets: what it sends, how it names each outcome,
 * and what it leaves on disk. DownloadBytes returns the body, TransferBundle writes it to a file
 * and DownloadFile decodes a record from a full address. They meet the same device, settings and
 * server, which the tests change between calls. The stall timeout and the download slot are static
 * and so shared by separate service objects. Request counts tell a retried failure from one that
 * is given up at once.
 */
#include "content/download/web_spaces_service.h"

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/download/content_names.h"
#include "content/download/request.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using Delivery = engine::ScriptedAnswer::Delivery;

class WebSpacesServiceTest : public ContentTest {
protected:
    // Set anew for each test because the value is static; otherwise the 5 s that the certificate
    // test chooses would stay in force for later tests.
    WebSpacesServiceTest() { WebSpacesService::SetStallTimeout(400ms); }

    // Puts an older file at the target, so a test can see whether a failed transfer removes it or
    // leaves outdated content behind.
    std::filesystem::path OldFile() {
        auto path = data / "level.corvane3d";
        EXPECT_TRUE(engine::WriteFileAtomically(path, std::string_view("old")));
        return path;
    }

    WebSpacesService service;
};

TEST_F(WebSpacesServiceTest, DownloadsTheObjectBelowTheContentHost) {
    server.Answer("/Glimmora/DailyChallengesAndroid/2026-6.json", {.body = "{\"a\":1}"});
    LoadedBytes loaded = Run(service.DownloadBytes("Glimmora/DailyChallengesAndroid/2026-6.json"));
    ASSERT_EQ(loaded.result, LoadResult::Success);
    EXPECT_EQ(engine::AsText(*loaded.bytes), "{\"a\":1}");
    // No credentials go out with a plain content request; the header reads as empty.
    EXPECT_EQ(server.Received().at(0).Header("Authorization"), "");
}

TEST_F(WebSpacesServiceTest, AnErrorStatusIsAskedThreeTimes) {
    LoadedBytes loaded = Run(service.DownloadBytes("Glimmora/missing.json"));
    EXPECT_EQ(loaded.result, LoadResult::ServerUnavailable);
    EXPECT_FALSE(loaded.bytes);
    EXPECT_EQ(RequestsFor("/Glimmora/missing.json"), 3u);

    auto file = OldFile();
    EXPECT_EQ(Run(service.TransferBundle("Glimmora/missing.json", file)),
              LoadResult::ServerUnavailable);
    // The server's record is not reset between the calls: three tries for the bytes and three for
    // the bundle make 6.
    EXPECT_EQ(RequestsFor("/Glimmora/missing.json"), 6u);
    // A transfer that fails leaves no file, not even the one that was there before.
    EXPECT_FALSE(engine::Exists(file));
}

TEST_F(WebSpacesServiceTest, AStalledOrCutDownloadIsALostConnectionAndNotRetried) {
    // Stall keeps the connection open and falls silent, whereas Cut breaks it off. Both count as a
    // lost connection, and the single request for each shows that neither is asked again.
    server.Answer("/stall",
                  {.body = std::string(1000, 'x'), .delivery = Delivery::Stall, .chunkBytes = 10});
    server.Answer(
        "/cut", {.body = std::string(100'000, 'x'), .delivery = Delivery::Cut, .chunkBytes = 1000});
    EXPECT_EQ(Run(service.DownloadBytes("stall")).result, LoadResult::ConnectionLost);
    EXPECT_EQ(RequestsFor("/stall"), 1u);

    auto file = OldFile();
    EXPECT_EQ(Run(service.TransferBundle("cut", file)), LoadResult::ConnectionLost);
    EXPECT_EQ(RequestsFor("/cut"), 1u);
    EXPECT_FALSE(engine::Exists(file));
}

// The limit covers the wait for the next bytes, not the whole transfer. Twelve bytes at 100 ms
// each take about 1.2 s, but no gap comes near 400 ms.
TEST_F(WebSpacesServiceTest, ASlowSteadyDownloadIsNeverCut) {
    // Three times the stall time in all, but never a stall.
    server.Answer("/slow", {.body = std::string(12, 'x'),
                            .delivery = Delivery::Chunked,
                            .chunkBytes = 1,
                            .chunkInterval = 100ms});
    auto file = data / "slow.corvane3d";
    EXPECT_EQ(Run(service.TransferBundle("slow", file)), LoadResult::Success);
    auto written = engine::ReadFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 12u);
}

TEST_F(WebSpacesServiceTest, HostileNamesAreRefusedWithoutSendingAnything) {
    // The name with a zero byte is given its length, 3, because the constructor would otherwise
    // stop at the zero and test the harmless name "a".
    for (const std::string& name :
         {std::string(), std::string("/etc/passwd"), std::string("../secret"),
          std::string("Glimmora/../../x"), std::string("Glimmora/./x"),
          std::string("https://evil/x"), std::string("//evil.example/x"), std::string("a\\b"),
          std::string("a\0b", 3), std::string("Glimmora//x"), std::string("a\nb")}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsSafeObjectKey(name));
        EXPECT_FALSE(WebSpacesService::GetPath(name));
        EXPECT_EQ(Run(service.DownloadBytes(name)).result, LoadResult::ContentIssue);
    }
    // The same rule guards the call that writes a file, and the empty server record below covers
    // both calls.
    EXPECT_EQ(Run(service.TransferBundle("../x", data / "x")), LoadResult::ContentIssue);
    EXPECT_TRUE(server.Received().empty());
    // A file name is held to a stricter rule than an object key: a slash is refused here, though
    // keys such as "Glimmora/missing.json" contain one.
    EXPECT_FALSE(IsSafeFileName("Levels/5"));
    EXPECT_TRUE(IsSafeFileName("daily_20240131_2"));
    // Anything else is written out percent-encoded, so it cannot add a query of its own.
    EXPECT_EQ(WebSpacesService::GetPath("Glimmora/a b?x=1#y"),
              server.Url("/Glimmora/a%20b%3Fx%3D1%23y"));
}

TEST_F(WebSpacesServiceTest, AnUntrustedCertificateIsRefusedAndATrustedOneServes) {
    // A handshake under the sanitizers on a busy machine can take longer than the short stall.
    WebSpacesService::SetStallTimeout(5s);
    identity = std::make_unique<engine::TlsIdentity>(std::vector<std::string>{"127.0.0.1"});
    secureServer = std::make_unique<engine::TestServer>(*identity);
    secureServer->Answer("/object", {.body = "secret"});
    platform::Current().settings.contentHost = secureServer->Url("/");
    EXPECT_EQ(Run(service.DownloadBytes("object")).result, LoadResult::ServerUnavailable);
    // The handshake fails before a request is sent, so the server has nothing to show although it
    // was contacted.
    EXPECT_TRUE(secureServer->Received().empty());

    // The same service picks up the new CA file on its next download, so the setting is not fixed
    // when the service is made.
    platform::Current().settings.caFile = identity->CertificateFile();
    EXPECT_EQ(Run(service.DownloadBytes("object")).result, LoadResult::Success);
}

TEST_F(WebSpacesServiceTest, OneDownloadAtATimeAcrossServices) {
    // The delay of 300 ms is twice the 150 ms watched below, so "a" is still under way during the
    // whole check.
    server.Answer("/a", {.body = "a", .delay = 300ms});
    server.Answer("/b", {.body = "b"});
    WebSpacesService other;
    std::optional<LoadedBytes> first, second;
    // The service and the result are parameters, not captures: the lambda object is gone after
    // this statement while its coroutine still runs, and captures would dangle.
    scope.Start([](WebSpacesService& s, std::optional<LoadedBytes>& out) -> engine::Task<> {
        out = co_await s.DownloadBytes("a");
    }(service, first));
    scope.Start([](WebSpacesService& s, std::optional<LoadedBytes>& out) -> engine::Task<> {
        out = co_await s.DownloadBytes("b");
    }(other, second));
    ASSERT_TRUE(FramesUntil([&] { return server.Received().size() == 1; }));
    // While the first is on its way, the second is not even asked for.
    auto until = std::chrono::steady_clock::now() + 150ms;
    // Used as a timer that keeps frames running; the returned value does not matter.
    FramesUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_FALSE(first || second);
    // The second can end only once the first has freed the shared slot, so waiting for it covers
    // both.
    ASSERT_TRUE(FramesUntil([&] { return second.has_value(); }));
    auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/a");
    EXPECT_EQ(second->result, LoadResult::Success);
}

TEST_F(WebSpacesServiceTest, UnreachableOrDisposedSendsNothing) {
    server.Answer("/object", {.body = "x"});
    device->reachable = false;
    // No network and disposal are told apart: the first is a lost connection and ends with the
    // device's answer, the second is a cancellation.
    EXPECT_EQ(Run(service.DownloadBytes("object")).result, LoadResult::ConnectionLost);
    device->reachable = true;
    service.Dispose();
    EXPECT_EQ(Run(service.DownloadBytes("object")).result, LoadResult::Canceled);
    EXPECT_EQ(Run(service.TransferBundle("object", data / "x")), LoadResult::Canceled);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(WebSpacesServiceTest, DisposeStopsTheDownloadInFlight) {
    // The answer would take 3 s but the wait below allows 2 s, so a result in time can only come
    // from Dispose().
    server.Answer("/slow", {.body = "x", .delay = 3s});
    std::optional<LoadResult> result;
    scope.Start([](WebSpacesService& s, std::filesystem::path file,
                   std::optional<LoadResult>& out) -> engine::Task<> {
        out = co_await s.TransferBundle("slow", file);
    }(service, data / "slow", result));
    // Waiting for the request makes sure that Dispose() meets a running download rather than one
    // that has not begun.
    ASSERT_TRUE(server.WaitForRequests(1));
    service.Dispose();
    ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }, 2s));
    EXPECT_EQ(*result, LoadResult::Canceled);
    EXPECT_FALSE(engine::Exists(data / "slow"));
}

TEST_F(WebSpacesServiceTest, ABundleNeedsOneHundredMebibytesFreeUnlessThereIsNoFigure) {
    server.Answer("/level", {.body = "zip"});
    auto file = OldFile();
    // One byte short refuses the bundle before a request is made, yet still removes the old file.
    device->freeSpace = WebSpacesService::RequiredFreeSpace - 1;
    EXPECT_EQ(Run(service.TransferBundle("level", file)), LoadResult::NoFreeSpace);
    EXPECT_FALSE(engine::Exists(file));
    EXPECT_TRUE(server.Received().empty());

    // Exactly the required amount is enough, so the comparison includes the limit.
    device->freeSpace = WebSpacesService::RequiredFreeSpace;
    EXPECT_EQ(Run(service.TransferBundle("level", file)), LoadResult::Success);
    // No figure from the device counts as room enough; it does not block the download.
    device->freeSpace = std::nullopt;
    EXPECT_EQ(Run(service.TransferBundle("level", file)), LoadResult::Success);
    EXPECT_EQ(engine::AsText(*engine::ReadFile(file)), "zip");
}

// A minimal record for the round trip: EncodeRecord writes it for the server and
// DownloadFile<Stored> reads it back.
struct Stored {
    int value = 0;
    static constexpr std::string_view TypeName = "Stored";
    static constexpr auto Fields = engine::Fields(engine::Field("value", &Stored::value));
};

TEST_F(WebSpacesServiceTest, AStoredRecordAtAnAbsoluteAddress) {
    server.Answer("/record", {.body = AsString(*engine::EncodeRecord(Stored{.value = 7}))});
    server.Answer("/page", {.body = "<html>"});
    auto [result, record] = Run(service.DownloadFile<Stored>(server.Url("/record")));
    EXPECT_EQ(result, LoadResult::Success);
    EXPECT_EQ(record->value, 7);
    EXPECT_EQ(Run(service.DownloadFile<Stored>(server.Url("/page"))).first,
              LoadResult::ContentIssue);
    // An answer that arrives but does not decode is asked for three times before it counts as a
    // content issue.
    EXPECT_EQ(RequestsFor("/page"), 3u);
    // After disposal DownloadFile answers ConnectionLost, where DownloadBytes and TransferBundle
    // answer Canceled; callers cannot rely on one value.
    service.Dispose();
    EXPECT_EQ(Run(service.DownloadFile<Stored>(server.Url("/record"))).first,
              LoadResult::ConnectionLost);
}

// What the client's failures come to: a lost or stalled connection is not asked again; a name
// that does not resolve, a transfer broken off, a refused handshake or an error status is.
TEST(RequestTest, HowEachFailureCountsForContent) {
    using engine::HttpFailure;
    struct Case {
        HttpFailure failure;
        int status;
        LoadResult expected;
    };
    // Status decides only when there was no failure. A broken transfer with status 200 is still
    // ServerUnavailable, so the failure has to be looked at first.
    for (const Case& c : {
             Case{HttpFailure::None, 200, LoadResult::Success},
             Case{HttpFailure::None, 404, LoadResult::ServerUnavailable},
             Case{HttpFailure::None, 503, LoadResult::ServerUnavailable},
             Case{HttpFailure::Canceled, 0, LoadResult::Canceled},
             Case{HttpFailure::TimedOut, 0, LoadResult::ConnectionLost},
             Case{HttpFailure::ConnectionFailed, 0, LoadResult::ConnectionLost},
             Case{HttpFailure::NameNotResolved, 0, LoadResult::ServerUnavailable},
             Case{HttpFailure::TransferBroken, 200, LoadResult::ServerUnavailable},
             Case{HttpFailure::TlsFailed, 0, LoadResult::ServerUnavailable},
             Case{HttpFailure::ProtocolError, 0, LoadResult::ServerUnavailable},
             Case{HttpFailure::TooLarge, 200, LoadResult::ServerUnavailable},
         }) {
        SCOPED_TRACE(engine::FailureName(c.failure));
        engine::HttpResponse response;
        response.failure = c.failure;
        response.status = c.status;
        EXPECT_EQ(Request::ResultOf(response), c.expected);
    }
}

}  // namespace
}  // namespace hm

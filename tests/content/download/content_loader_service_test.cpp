/*
 * Checks the simple downloader, the loader service built on it and the installer that registers
 * both, using real requests to the loopback server. A request passes from the loader to the
 * downloader to the server, and its outcome is seen in three places: the returned result, the
 * names told to the spot bus and the recorded analytics events. The fixture connects the last two
 * before a test starts. The stall timeout is static, so it holds for each downloader a test makes.
 */
#include "content/download/content_loader_service.h"

#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "content/content_fixture.h"
#include "content/download/content_loader_installer.h"
#include "content/download/simple_downloader.h"
#include "foundation/util/spot_service.h"
#include "services/reachability/network_reachability_service.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using Delivery = engine::ScriptedAnswer::Delivery;

// Keeps custom events in the order they were sent. Parameters are copied because they arrive by
// pointer; a null pointer is recorded as an empty list.
class RecordedAnalytics : public IAnalytics {
public:
    std::vector<std::pair<std::string, EventParams>> events;
    engine::Task<bool> Init() override { co_return true; }
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>&) override {
        events.emplace_back(eventName, param ? *param : EventParams{});
    }
};

// Hands the lease to the caller, so the slot stays taken for as long as the caller keeps the
// returned value.
engine::Task<engine::SemaphoreLease> Hold(engine::AsyncSemaphore& slot) {
    co_return co_await slot.Acquire({});
}

class ContentLoaderTest : public ContentTest {
protected:
    ContentLoaderTest() {
        // Short enough that the stalled download below ends in under a second instead of holding
        // up the run.
        SimpleDownloader::WebSpacesService::SetStallTimeout(400ms);
        Analytics::Init();
        Analytics::RegisterProvider(analytics);
        SpotService::AddListener(
            MakeSpotCatchAll([this](const std::string& spot) { spots.push_back(spot); }), 0);
    }

    // RetryCount is the number of tries in all, not of repeats after the first: 2 leads to two
    // requests.
    SimpleDownloader::WebSpacesService Downloader(int retries = 3) {
        return SimpleDownloader::WebSpacesService(
            {.HostEndpoint = server.Url("/app"), .RetryCount = retries}, nullptr);
    }

    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::vector<std::string> spots;
};

TEST_F(ContentLoaderTest, KeysAreJoinedBelowTheEndpointAndSentWhateverTheDeviceSays) {
    server.Answer("/app/Android/ab.json", {.body = "{}"});
    auto downloader = Downloader();
    // GetContentPath puts the platform folder in front and GetPath then encodes: "a b.json"
    // becomes "Android/a b.json" and ends as "/app/Android/a%20b.json".
    EXPECT_EQ(downloader.GetPath(SimpleDownloader::WebSpacesService::GetContentPath("a b.json")),
              server.Url("/app/Android/a%20b.json"));
    // This downloader does not consult the device, so the request goes out and succeeds though the
    // device reports no network.
    device->reachable = false;
    LoadedBytes loaded = Run(downloader.DownloadBytes("Android/ab.json"));
    ASSERT_EQ(loaded.result, LoadResult::Success);
    EXPECT_EQ(engine::AsText(*loaded.bytes), "{}");
    // It queues on a slot of its own, not behind the game's content downloads.
    engine::SemaphoreLease held = Run(Hold(WebSpacesService::DownloadSlot()));
    // The lease is held to the end of the test. Were the slot shared, this download would wait for
    // it until Run() gave up.
    EXPECT_EQ(Run(downloader.DownloadBytes("Android/ab.json")).result, LoadResult::Success);
}

TEST_F(ContentLoaderTest, HostileNamesAndPlainRemoteEndpointsSendNothing) {
    auto downloader = Downloader();
    // Each name would lead out of the endpoint's folder or replace the address, so it is refused
    // as a content issue before a request or a file is made.
    for (std::string name : {"../x", "/etc/passwd", "a/../../b", "https://evil/x", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(downloader.GetPath(name));
        EXPECT_EQ(Run(downloader.DownloadBytes(name)).result, LoadResult::ContentIssue);
        EXPECT_EQ(Run(downloader.TransferBundle(name, data / "x")), LoadResult::ContentIssue);
    }
    // Plain HTTP to another host gives no path, while the loopback server's address does in the
    // other tests.
    SimpleDownloader::WebSpacesService remote({.HostEndpoint = "http://example.com/app"}, nullptr);
    EXPECT_FALSE(remote.GetPath("object"));
    EXPECT_TRUE(server.Received().empty());
    EXPECT_FALSE(engine::Exists(data / "x"));
}

TEST_F(ContentLoaderTest, FailuresAreToldToTheBusAndAnalyticsAndTriedAsConfigured) {
    // Each failed try reports for itself: two tries give two requests, two spots and two analytics
    // events.
    auto downloader = Downloader(2);
    EXPECT_EQ(Run(downloader.DownloadBytes("missing")).result, LoadResult::ServerUnavailable);
    EXPECT_EQ(RequestsFor("/app/missing"), 2u);
    EXPECT_EQ(spots,
              (std::vector<std::string>{"SimpleDownloader.Error", "SimpleDownloader.Error"}));
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].first, "ContentLoadError");
    EXPECT_EQ(analytics->events[0].second.at(0).first, "error");

    // Cleared so that the comparison below sees the stall alone.
    spots.clear();
    server.Answer("/app/stall",
                  {.body = std::string(1000, 'x'), .delivery = Delivery::Stall, .chunkBytes = 10});
    // The body starts to arrive and then stops, which ends as a lost connection. One spot, though
    // two tries are allowed, shows that it is not tried again.
    EXPECT_EQ(Run(downloader.DownloadBytes("stall")).result, LoadResult::ConnectionLost);
    EXPECT_EQ(spots, (std::vector<std::string>{"SimpleDownloader.EndTimeOut"}));
}

TEST_F(ContentLoaderTest, APictureIsFetchedOnceIntoItsFileAndReadFromThereAfter) {
    server.Answer("/app/Android/pic.jpg", {.body = Picture(4, 2)});
    auto loader =
        ContentLoaderService(std::make_shared<SimpleDownloader::WebSpacesService>(Downloader()));
    EXPECT_EQ(Run(loader.LoadSprite(data / "pic.jpg", "Android/pic.jpg")), nullptr)
        << "not started";
    // Until this call LoadSprite answers null, as checked above, even though the server has the
    // picture.
    loader.Initialization();
    // The first pass fetches and writes pic.jpg, the second reads that file; hence one request for
    // two sprites.
    for (int pass = 0; pass < 2; ++pass) {
        auto sprite = Run(loader.LoadSprite(data / "pic.jpg", "Android/pic.jpg"));
        ASSERT_NE(sprite, nullptr);
    }
    EXPECT_EQ(RequestsFor("/app/Android/pic.jpg"), 1u);

    // One byte below the limit. A new file name is used because pic.jpg is already stored and
    // would need no download.
    device->freeSpace = download_core::RequiredFreeSpace - 1;
    EXPECT_EQ(Run(loader.LoadSprite(data / "other.jpg", "Android/pic.jpg")), nullptr);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "NoFreeSpace");
    loader.Dispose();
}

TEST_F(ContentLoaderTest, TheInstallerRegistersTheLoaderAndThenItsDownloader) {
    BaseContainer container;
    auto reachability = std::make_shared<NetworkReachabilityService>(true, 5);
    container.AddInstance(reachability);
    ContentLoaderInstaller({.HostEndpoint = server.Url("/app")}).InstallBindings(container);
    auto loader = container.GetInstance<ContentLoaderService>();
    auto downloader = container.GetInstance<SimpleDownloader::WebSpacesService>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(downloader, nullptr);
    // The endpoint given to the installer must reach the downloader unchanged; the load below then
    // goes through the registered pair.
    EXPECT_EQ(downloader->Config().HostEndpoint, server.Url("/app"));
    server.Answer("/app/x", {.body = "x"});
    EXPECT_EQ(Run(loader->LoadBytes("x")).result, LoadResult::Success);
}

}  // namespace
}  // namespace hm

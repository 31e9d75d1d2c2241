/*
 * Runs the desktop device and remote config against a local test server, with a temporary folder
 * as their data folder. Probes, fetches and tokens finish in the background, so each test starts
 * the work and then steps frames until a flag or an optional shows that it is done. Results are
 * read after that point, and a second object or a second fetch shows what was kept.
 */
#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_remote_config.h"
#include "support/engine/net/test_server.h"
#include "support/engine/real_time.h"

namespace hm::platform {
namespace {

using namespace std::chrono_literals;

class DesktopServicesTest : public ::testing::Test {
protected:
    // Steps in real time because the replies come over real sockets, which do not follow a
    // simulated clock. The result is false when done was not met, so callers assert on it.
    bool FramesUntil(const std::function<bool()>& done) {
        return engine::StepUntilInRealTime(done, [this] { runtime.Frame(); });
    }

    // Members are destroyed in reverse order: the runtime goes first, while the host, the folder
    // and the server it may still be using exist.
    engine::TestServer server;
    engine::TemporaryFolder data;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {.dataFolder = data.Path()}};
};

TEST_F(DesktopServicesTest, ReachabilityFollowsTheProbeInTheBackground) {
    server.Answer("/probe", {.body = "ok"});
    engine::RefusingPort closed;
    Settings settings{.probeUrl = server.Url("/probe")};
    DesktopDevice device(settings, data.Path(), "de_DE.UTF-8");
    // Before the first probe has ended the device reports no connection.
    EXPECT_FALSE(device.InternetReachable());
    device.Start();
    ASSERT_TRUE(FramesUntil([&] { return device.HasProbed(); }));
    EXPECT_TRUE(device.InternetReachable());
    EXPECT_EQ(device.SystemLanguage(), "de");
    EXPECT_TRUE(device.FreeSpace().has_value());

    // The port refuses connections, so this probe ends too, but as a failure: HasProbed tells that
    // an outcome is known, not that it was good.
    DesktopDevice cut({.probeUrl = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/"},
                      data.Path());
    cut.Start();
    ASSERT_TRUE(FramesUntil([&] { return cut.HasProbed(); }));
    EXPECT_FALSE(cut.InternetReachable());

    // With no address there is nothing to wait for, so Start settles the probe without a frame and
    // the device stays unreachable.
    DesktopDevice nowhere({}, data.Path());
    nowhere.Start();
    EXPECT_TRUE(nowhere.HasProbed());
    EXPECT_FALSE(nowhere.InternetReachable());
}

TEST_F(DesktopServicesTest, ProbeAddressAndLanguage) {
    Settings settings{
        .contentHost = "https://c/", .probeUrl = "https://p/", .probeUrlFa = "https://fa/"};
    // The address set apart for "fa" is used for that language alone; other languages take the
    // general probe address, and the content host stands in when no probe address is set.
    EXPECT_EQ(DesktopDevice::ProbeAddress(settings, "fa"), "https://fa/");
    EXPECT_EQ(DesktopDevice::ProbeAddress(settings, "zh"), "https://p/");
    EXPECT_EQ(DesktopDevice::ProbeAddress({.contentHost = "https://c/"}, "en"), "https://c/");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("ja_JP.UTF-8"), "ja");
    // A locale that names no language, such as "C" or an empty one, falls back to English.
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("C.UTF-8"), "en");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale(""), "en");
}

TEST_F(DesktopServicesTest, FetchedValuesCountOnlyOnceActivatedAndAreKept) {
    // The null entry is there to be dropped: after activation the keys are a, b and c, without d.
    server.Answer("/config", {.body = R"({"a": "x", "b": 3, "c": true, "d": null})"});
    Settings settings{.remoteConfigUrl = server.Url("/config")};
    DesktopRemoteConfig config(settings, data.Path());
    EXPECT_TRUE(config.EnsureDefaultApp());
    // Only the call that creates the default app answers true.
    EXPECT_FALSE(config.EnsureDefaultApp());
    std::optional<FetchEnd> end;
    engine::TaskScope scope;
    // The coroutine takes its references as parameters, since captures would die with the
    // temporary lambda. Both config and end are declared before the scope and so outlive it.
    scope.Start([](DesktopRemoteConfig& c, std::optional<FetchEnd>& end) -> engine::Task<> {
        end = co_await c.Fetch(0s);
    }(config, end));
    ASSERT_TRUE(FramesUntil([&] { return end.has_value(); }));
    EXPECT_EQ(*end, FetchEnd::Completed);
    EXPECT_EQ(config.LastFetchInfo().status, LastFetchStatus::Success);
    // Fetched values are held back until Activate, so a successful fetch alone changes no key.
    EXPECT_TRUE(config.Keys().empty());
    bool activated = false;
    scope.Start([](DesktopRemoteConfig& c, bool& done) -> engine::Task<> {
        co_await c.Activate();
        done = true;
    }(config, activated));
    ASSERT_TRUE(FramesUntil([&] { return activated; }));
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(*config.Value("b").AsInt64(), 3);
    EXPECT_TRUE(*config.Value("c").AsBool());
    EXPECT_TRUE(engine::Exists(data / DesktopRemoteConfig::ActiveFile));

    // Within the cache age nothing is asked again.
    end.reset();
    scope.Start([](DesktopRemoteConfig& c, std::optional<FetchEnd>& end) -> engine::Task<> {
        end = co_await c.Fetch(3600s);
    }(config, end));
    ASSERT_TRUE(FramesUntil([&] { return end.has_value(); }));
    // The one request is that of the first fetch, whose zero cache age forced it; the second
    // accepts values up to 3600 seconds old and is answered without the server.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(DesktopServicesTest, TheInstallationTokenIsMadeOnceAndKeptPerDataFolder) {
    engine::TemporaryFolder other;
    auto tokenOf = [&](const std::filesystem::path& folder) {
        DesktopRemoteConfig config(Settings{}, folder);
        // The outer optional tells whether the task has finished, the inner one whether it gave a
        // token.
        std::optional<std::optional<std::string>> token;
        engine::TaskScope scope;
        scope.Start([](DesktopRemoteConfig& c, auto& out) -> engine::Task<> {
            out = co_await c.InstallationToken();
        }(config, token));
        EXPECT_TRUE(FramesUntil([&] { return token.has_value(); }));
        // Both kinds of absence become an empty string, which the size checks of 32 then catch.
        return token.value_or(std::nullopt).value_or("");
    };
    std::string first = tokenOf(data.Path());
    EXPECT_EQ(first.size(), 32u);
    // This call builds a new config over the same folder, so an equal token must have come from
    // the stored data.
    EXPECT_EQ(tokenOf(data.Path()), first);
    std::string elsewhere = tokenOf(other.Path());
    EXPECT_EQ(elsewhere.size(), 32u);
    EXPECT_NE(elsewhere, first);
}

}  // namespace
}  // namespace hm::platform

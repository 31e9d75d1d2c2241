/*
 * Checks the JSON lines that desktop analytics writes, the size cap on their file and the warnings
 * when it cannot be written, and also that the desktop gives no advertising id. Events go in
 * through three service interfaces of one object and end up in one file, where a service field
 * tells them apart. Tests flush or destroy the object before they read the file.
 */
#include "platform/desktop/desktop_analytics.h"

#include <fstream>
#include <mutex>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "platform/desktop/desktop_advertising_id.h"

namespace hm {
namespace {

class DesktopAnalyticsTest : public ::testing::Test {
protected:
    DesktopAnalyticsTest() {
        // The random suffix keeps runs at the same time from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("hm-analytics-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    ~DesktopAnalyticsTest() override { std::filesystem::remove_all(folder); }

    // Reads the file afresh at each call. A line that is not whole JSON makes parse throw, so a
    // line cut in half fails the test.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
};

TEST_F(DesktopAnalyticsTest, EveryServiceWritesJsonLines) {
    DesktopAnalytics analytics(folder / "analytics.jsonl");
    EventParams params{{"level", 5}, {"name", std::string("x")}, {"none", std::monostate{}}};
    analytics.ReportEvent("LevelStarted", &params);
    // The same object is addressed through each interface, so that each LogEvent call reaches the
    // overload of that service.
    IAttributionService& attribution = analytics;
    IPlatformAnalyticsService& platform = analytics;
    attribution.LogEvent("LevelStarted", {{"level", "5"}});
    platform.LogEvent("LevelStarted", {PlatformParameter{"level", std::int64_t{5}}});
    analytics.Flush();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "product_metrics");
    EXPECT_EQ(lines[0]["params"]["level"], 5);
    EXPECT_TRUE(lines[0]["params"]["none"].is_null());
    EXPECT_EQ(lines[1]["service"], "attribution");
    // Attribution parameters are text, so the level stays "5" here, while the first line holds the
    // number 5.
    EXPECT_EQ(lines[1]["params"]["level"], "5");
    EXPECT_EQ(lines[2]["service"], "platform_analytics");
}

TEST_F(DesktopAnalyticsTest, FileKeepsTheNewestLinesWithinItsCap) {
    {
        // The block ends the object's life before the file is measured, so what was still waiting
        // has been written by then.
        DesktopAnalytics analytics(folder / "analytics.jsonl", 2000);
        for (int i = 0; i < 200; ++i) analytics.LogEvent("event_" + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl"), 2000u);
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "event_199");
    // Rules out a cap that is kept by throwing nearly everything away.
    EXPECT_GT(lines.size(), 10u);
}

TEST_F(DesktopAnalyticsTest, AFileThatCannotBeWrittenIsToldOncePerSpell) {
    std::mutex lock;
    std::vector<std::string> warnings;
    engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
            // The lock lets the sink be called from a thread other than the test's.
            std::lock_guard guard(lock);
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
    std::filesystem::path missing = folder / "gone";
    DesktopAnalytics analytics(missing / "analytics.jsonl");
    for (int i = 0; i < 5; ++i) {
        analytics.LogEvent("lost_" + std::to_string(i));
        // Flushing after each event makes five separate failed writes, which together may give one
        // warning.
        analytics.Flush();
    }
    // With the folder there, the next write succeeds and ends the spell; removing it again starts
    // a second one, hence two warnings in all.
    std::filesystem::create_directories(missing);
    analytics.LogEvent("kept");
    analytics.Flush();
    std::filesystem::remove_all(missing);
    analytics.LogEvent("lost_again");
    analytics.Flush();
    // The sink refers to locals of this test, so it has to be replaced before they go.
    engine::Log::SetSink(previous);
    EXPECT_EQ(warnings.size(), 2u) << "one for each spell of failures";
}

TEST_F(DesktopAnalyticsTest, DesktopHasNoAdvertisingId) {
    DesktopAdvertisingId client;
    EXPECT_FALSE(client.GetAdvertisingIdInfo());
    std::string error = "none yet";
    client.RequestAdvertisingIdentifier([&](std::string id, bool, std::string why) {
        EXPECT_TRUE(id.empty());
        error = why;
    });
    EXPECT_EQ(error, "none yet");  // answers later, not during the call
    runtime.Frame();
    // The callback has replaced the starting text with its reason; an empty reason would fail
    // here.
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace hm

/*
 * Checks that scheduled notifications survive in a file from one run to the next, and that a
 * broken file gives an empty schedule. Each inner block stands for one run, with its own Runtime
 * and DesktopNotifications over the same path. Workers are drained before a block ends, so the
 * next reader finds the finished file.
 */
#include "platform/desktop/desktop_notifications.h"

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/io/file_system.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

using namespace std::chrono;

TEST(DesktopNotificationsTest, TheScheduleIsKeptInAFileAcrossRuns) {
    engine::TemporaryFolder folder;
    auto file = folder / DesktopNotifications::FileName;
    engine::HeadlessHost host;
    auto at = date::local_days{date::year(2026) / date::June / 16} + hours(13) + minutes(30);
    {
        engine::Runtime runtime(host, {.dataFolder = folder.Path()});
        DesktopNotifications notifications(file);
        int first = notifications.Schedule(
            {.title = "Morning", .fireTime = at, .repeatInterval = hours(24)}, "Channel");
        int second = notifications.Schedule({.title = "Evening", .fireTime = at}, "Channel");
        // Leaves a gap in the ids: 1 is cancelled and 2 stays, so the file holds one entry
        // although two ids were given.
        notifications.Cancel(first);
        EXPECT_NE(first, second);
        runtime.GetScheduler().DrainWorkers();
    }
    ASSERT_TRUE(engine::Exists(file));
    {
        engine::Runtime runtime(host, {.dataFolder = folder.Path()});
        DesktopNotifications notifications(file);
        ASSERT_EQ(notifications.Scheduled().size(), 1u);
        EXPECT_EQ(notifications.Scheduled()[0].title, "Evening");
        EXPECT_EQ(notifications.Scheduled()[0].fireTime, at);
        // Ids are never given twice, so a cancel by an old id cannot hit a new notification.
        EXPECT_EQ(notifications.Schedule({.title = "Later"}, "Channel"), 3);
        notifications.CancelAll();
        runtime.GetScheduler().DrainWorkers();
    }
    DesktopNotifications reread(file);
    EXPECT_TRUE(reread.Scheduled().empty());
}

TEST(DesktopNotificationsTest, ADamagedScheduleStartsEmpty) {
    engine::TemporaryFolder folder;
    auto file = folder / "Schedule.json";
    // The text lacks its closing brace, so it is not valid JSON.
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string_view("{\"scheduled\": 7")));
    DesktopNotifications notifications(file);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(notifications.Schedule({.title = "One"}, "Channel"), 1);
}

}  // namespace
}  // namespace hm

/*
 * Checks the reminders that are scheduled when the app loses focus and cancelled when it returns,
 * along with the permission request and the logging of push messages. The fixture gives
 * Notifications a fake system and a desktop push back end, then sets the clock and moves focus
 * through the test app. Scheduled ids are also written to the device preferences, which lets a
 * later run cancel what an earlier one left behind. Start can be called again within a test to act
 * as such a new run.
 */
#include "services/notifications/notifications.h"

#include <gtest/gtest.h>

#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/device_preferences.h"
#include "platform/desktop/desktop_push_messaging.h"
#include "support/engine/test_app.h"
#include "support/platform/fake_local_notifications.h"

namespace hm {
namespace {

using namespace std::chrono;
using date::days;

// 2026-06-15 at the given local time.
system_clock::time_point OnTheFifteenthAt(hours h, minutes m = minutes(0)) {
    return sys_days(year(2026) / June / 15) + h + m;
}

// A local time without a zone: fire times are compared as the device's wall clock shows them,
// whatever the UTC offset.
date::local_seconds OnTheSixteenthAt(hours h, minutes m) {
    return date::local_days{date::year(2026) / date::June / 16} + h + m;
}

class NotificationsTest : public ::testing::Test {
protected:
    explicit NotificationsTest(system_clock::time_point now = OnTheFifteenthAt(hours(1)))
        : app({.date = now, .utcOffset = minutes(120)}) {
        // The clock is UTC; the device two hours ahead, so 01:00 local is 23:00 the day before.
        app.Host().SetDate(now - minutes(120));
        Start();
    }

    void Start() {
        Notifications::UsePlatform(system, push);
        // The brackets show which key was looked up and what was added around the text: the title
        // key of the first reminder gives "<notification_regular_title2>" followed by its emoji.
        Notifications::UseTexts([](std::string_view key) { return "<" + std::string(key) + ">"; });
        ThreadHelper::Instance();
        Notifications::Init();
    }

    // Drops the ids but keeps the order of the fake's container, on which tests that index the
    // result rely.
    std::vector<LocalNotification> Scheduled() const {
        std::vector<LocalNotification> all;
        for (const auto& [id, each] : system->scheduled) all.push_back(each);
        return all;
    }

    engine::TestApp app;
    std::shared_ptr<FakeLocalNotifications> system = std::make_shared<FakeLocalNotifications>();
    std::shared_ptr<DesktopPushMessaging> push = std::make_shared<DesktopPushMessaging>();
};

TEST_F(NotificationsTest, LeavingSchedulesBothRemindersForTheNextDayOnce) {
    ASSERT_EQ(system->channels.size(), 1u);
    EXPECT_EQ(system->channels[0].id, "NotificationChannel");
    EXPECT_EQ(system->channels[0].name, "Harrowmere");

    // After one round trip the count below must still be two, so the first departure's reminders
    // may not linger beside the new ones.
    app.Focus(false);
    app.Focus(true);
    system->cancelAllCalls = 0;
    app.Focus(false);
    app.Focus(false);  // A second loss without a return schedules nothing more.

    auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // Left at 01:00: the morning reminder is the next calendar day's, some 36 hours away.
    EXPECT_EQ(scheduled[0].fireTime, OnTheSixteenthAt(hours(13), minutes(30)));
    EXPECT_EQ(scheduled[0].title, "<notification_regular_title2>☕");
    EXPECT_EQ(scheduled[0].text, "<notification_regular_body2>😎");
    // The evening reminder also skips the day of leaving: from 01:00 on the 15th to 19:14 on the
    // 16th is 42 hours and 14 minutes.
    EXPECT_EQ(scheduled[1].fireTime, OnTheSixteenthAt(hours(19), minutes(14)));
    EXPECT_EQ(scheduled[1].title, "<notification_bonus_title1>🔍");
    EXPECT_EQ(scheduled[1].text, "<notification_bonus_body1>👍");
    for (const auto& each : scheduled) {
        // Repeats daily from the first firing, so 13:30 on the 16th is followed by 13:30 on the
        // 17th.
        EXPECT_EQ(each.repeatInterval, hours(24));
        EXPECT_EQ(each.smallIcon, "icon_small");
        EXPECT_EQ(each.largeIcon, "icon_large");
    }
    EXPECT_EQ(Notifications::RegisteredNotifications().size(), 2u);
}

TEST_F(NotificationsTest, ReturningCancelsEverythingAndLeavingAgainSchedulesAnew) {
    app.Focus(false);
    ASSERT_EQ(Scheduled().size(), 2u);
    // A comma follows each id, the last one included.
    EXPECT_EQ(DevicePreferences::Store().GetString("Notifications"), "1,2,");

    app.Focus(true);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(system->cancelAllCalls, 1);
    EXPECT_EQ(system->removeShownCalls, 1);
    // The ids are cancelled one by one as well as through the single cancel-all call.
    EXPECT_EQ(system->canceled, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Notifications::RegisteredNotifications().empty());
    EXPECT_EQ(DevicePreferences::Store().GetString("Notifications"), "");

    app.Focus(false);
    EXPECT_EQ(Scheduled().size(), 2u);
}

TEST_F(NotificationsTest, IdsStoredByAnEarlierRunAreCancelledAtTheFirstReturn) {
    // "x" is not a number and is passed over; reading goes on, so the 34 behind it still counts.
    DevicePreferences::Store().SetString("Notifications", "12,x,34,");
    Start();  // A new run reads the ids when its back end is made.
    app.Focus(false);
    app.Focus(true);
    // This run's reminders took ids 1 and 2, not numbers following the stored 34, and both groups
    // are cancelled in the same return.
    EXPECT_EQ(system->canceled, (std::vector<int>{1, 2, 12, 34}));
    EXPECT_EQ(DevicePreferences::Store().GetString("Notifications"), "");
}

TEST_F(NotificationsTest, ThePermissionIsAskedAfterWinsAndNeverAgainOnceDenied) {
    Notifications::RequestNotificationPermissions(false);
    app.Frames(2);
    EXPECT_EQ(system->requests, 0) << "a fresh install is not asked at start";
    EXPECT_FALSE(Notifications::RequestShowed());

    // The answer takes three frames, so the six stepped below leave room for it to arrive and be
    // stored.
    system->pendingFrames = 3;
    system->answer = NotificationPermission::Denied;
    Notifications::RequestNotificationPermissions(true);
    // Checked before any frame has run: the request counts as shown from the call on, not from the
    // player's answer.
    EXPECT_TRUE(Notifications::RequestShowed());
    app.Frames(6);
    EXPECT_EQ(system->requests, 1);
    EXPECT_EQ(DevicePreferences::Store().GetInt("UserDeniedNotifications"), 1);

    // The stored denial stops both kinds of call, so the count stays at one.
    Notifications::RequestNotificationPermissions(true);
    Notifications::RequestNotificationPermissions(false);
    app.Frames(3);
    EXPECT_EQ(system->requests, 1);
}

TEST_F(NotificationsTest, PushMessagesAreOnlyLoggedAndTheTokenNeverIs) {
    std::vector<std::string> log;
    // The sink writes into a local list, so it is taken out again before the list goes out of
    // scope.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    Notifications::RequestNotificationPermissions(true);
    push->TokenReceived().Raise("secret-token");
    push->MessageReceived().Raise("hello");
    engine::Log::SetSink({});
    // Two entries for two messages: the permission request adds none, and the token's arrival is
    // logged without its value.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].find("secret-token"), std::string::npos);
    EXPECT_EQ(log[1], "Message: hello");
}

}  // namespace
}  // namespace hm

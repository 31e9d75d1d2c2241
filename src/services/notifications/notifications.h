#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <date/date.h>

#include "platform/notifications.h"
#include "platform/push.h"
#include "services/notifications/android_local_notifications.h"

namespace hm {

// The two daily reminders: scheduled for the next day whenever the game leaves the foreground,
// repeating every 24 hours, and all cancelled when it comes back; and the notification
// permission, asked after wins. Its state belongs to the running application. Main thread only.
class Notifications {
public:
    enum class NotificationType { Morning = 0, Evening = 1 };

    static constexpr const char* RequestShowedKey = "RequestShowed";

    // The system services and the localised texts, set by the application before Init. Texts
    // default to their keys.
    static void UsePlatform(std::shared_ptr<ILocalNotificationService> service,
                            std::shared_ptr<IPushMessaging> push);
    static void UseTexts(std::function<std::string(std::string_view key)> text);

    // Makes the back end and follows the application's focus.
    static void Init();
    static void ApplicationChangeFocus(bool hasFocus);
    // Schedules a reminder type once until the next cancel.
    static void Register(NotificationType notificationType, const std::string& title,
                         const std::string& message, date::local_seconds fireTime);
    static void Register(NotificationType notificationType, const std::string& title,
                         const std::string& message, long delay);
    static void CancelAll();
    static void ClearShowingNotifications();
    // Unless forced, only when an earlier run asked already.
    static void RequestNotificationPermissions(bool isForced);
    static bool RequestShowed();
    static void SetRequestShowed(bool value);
    static void ScheduleTestNotification() {}

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& message);

    static const std::map<NotificationType, int>& RegisteredNotifications();
    // The back end, none before Init.
    static ILocalNotifications* Provider();
};

}  // namespace hm

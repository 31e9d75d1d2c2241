#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <date/date.h>

namespace hm {

// A channel the game's notifications are posted on, with how the system presents them.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // high
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = true;
    bool enableVibration = true;
    int lockScreenVisibility = 1;  // public
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    date::local_seconds fireTime{};  // the device's local date and time
    std::optional<std::chrono::seconds> repeatInterval;
};

// The answer to a permission request, by the numbers the systems use.
enum class NotificationPermission {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedAndDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlocked = 5,
};

// A request that may still wait for the player; its status is read once a frame.
class INotificationPermissionRequest {
public:
    virtual ~INotificationPermissionRequest() = default;
    virtual NotificationPermission Status() const = 0;
};

// The system's local notifications of this application. Main thread only.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Answers the id the system gave the notification.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    // Every notification of the application, scheduled or shown.
    virtual void CancelAll() = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void RemoveAllShown() = 0;
    // Prompts the player when the permission is not decided yet.
    virtual std::shared_ptr<INotificationPermissionRequest> RequestPermission() = 0;
};

}  // namespace hm

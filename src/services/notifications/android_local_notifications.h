#pragma once

#include <memory>
#include <set>
#include <string>

#include <date/date.h>

#include "engine/async/task.h"
#include "platform/notifications.h"

namespace hm {

// The back end of the reminder scheduler.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual long SendNotification(const std::string& title, const std::string& text, long delaySec,
                                  int notificationId) = 0;
    virtual long SendNotification(const std::string& title, const std::string& text,
                                  date::local_seconds fireTime, int notificationId,
                                  bool repeat) = 0;
    virtual void ClearShowingNotifications() = 0;
    virtual void CancelAllPendingNotifications() = 0;
    // Asks for the permission; the routine is stepped once a frame until the player answered.
    virtual engine::Task<> RegisterForNotifications() = 0;
    virtual void CancelPendingNotification(int id) = 0;
};

// The back end over the system's local notifications: one channel, the ids it scheduled kept in
// the preferences so that a later run can cancel them, and the permission request, which is
// never made again once the player has denied it.
class AndroidLocalNotifications : public ILocalNotifications {
public:
    static constexpr const char* NotificationsChannelId = "NotificationChannel";
    static constexpr const char* NotificationsKey = "Notifications";
    static constexpr const char* DeniedKey = "UserDeniedNotifications";

    AndroidLocalNotifications(std::shared_ptr<ILocalNotificationService> service, std::string name,
                              std::string description, std::string smallIconId,
                              std::string largeIcon);

    long SendNotification(const std::string& title, const std::string& text, long delaySec,
                          int notificationId) override;
    long SendNotification(const std::string& title, const std::string& text,
                          date::local_seconds fireTime, int notificationId, bool repeat) override;
    void ClearShowingNotifications() override;
    void CancelAllPendingNotifications() override;
    engine::Task<> RegisterForNotifications() override;
    void CancelPendingNotification(int id) override;

    static bool IsUserDeniedNotifications();
    static void SetIsUserDeniedNotifications(bool value);

    const std::set<int>& NotificationIds() const { return _notificationIds; }

private:
    void ReadNotifications();
    void WriteNotifications();

    std::shared_ptr<ILocalNotificationService> _service;
    std::set<int> _notificationIds;
    std::string _smallIconId;
    std::string _largeIconId;
};

}  // namespace hm

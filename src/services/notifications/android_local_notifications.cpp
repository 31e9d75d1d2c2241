#include "services/notifications/android_local_notifications.h"

#include <charconv>
#include <string_view>

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/device_preferences.h"

namespace hm {

AndroidLocalNotifications::AndroidLocalNotifications(
    std::shared_ptr<ILocalNotificationService> service, std::string name, std::string description,
    std::string smallIconId, std::string largeIcon)
    : _service(std::move(service)),
      _smallIconId(std::move(smallIconId)),
      _largeIconId(std::move(largeIcon)) {
    ReadNotifications();
    if (_service) {
        _service->RegisterChannel({.id = NotificationsChannelId,
                                   .name = std::move(name),
                                   .description = std::move(description)});
    }
}

long AndroidLocalNotifications::SendNotification(const std::string& title, const std::string& text,
                                                 date::local_seconds fireTime,
                                                 int /*notificationId*/, bool repeat) {
    if (!_service) return 0;
    LocalNotification notification{.title = title,
                                   .text = text,
                                   .smallIcon = _smallIconId,
                                   .largeIcon = _largeIconId,
                                   .fireTime = fireTime};
    if (repeat) notification.repeatInterval = std::chrono::hours(24);
    int id = _service->Schedule(notification, NotificationsChannelId);
    _notificationIds.insert(id);
    WriteNotifications();
    return id;
}

long AndroidLocalNotifications::SendNotification(const std::string& title, const std::string& text,
                                                 long delaySec, int notificationId) {
    auto now = std::chrono::floor<std::chrono::seconds>(engine::Runtime::Get().LocalNow());
    date::local_seconds local{now.time_since_epoch()};
    return SendNotification(title, text, local + std::chrono::seconds(delaySec), notificationId,
                            true);
}

void AndroidLocalNotifications::ClearShowingNotifications() {
    if (_service) _service->RemoveAllShown();
}

void AndroidLocalNotifications::CancelAllPendingNotifications() {
    if (_service) {
        _service->CancelAll();
        for (int id : _notificationIds) _service->Cancel(id);
    }
    _notificationIds.clear();
    DevicePreferences::Store().SetString(NotificationsKey, "");
}

void AndroidLocalNotifications::CancelPendingNotification(int id) {
    if (_service) _service->CancelScheduled(id);
}

engine::Task<> AndroidLocalNotifications::RegisterForNotifications() {
    if (IsUserDeniedNotifications() || !_service) co_return;
    auto request = _service->RequestPermission();
    while (request->Status() == NotificationPermission::RequestPending) {
        co_await engine::NextFrame();
    }
    auto status = request->Status();
    if (status == NotificationPermission::Denied ||
        status == NotificationPermission::DeniedAndDontAskAgain) {
        SetIsUserDeniedNotifications(true);
    }
}

bool AndroidLocalNotifications::IsUserDeniedNotifications() {
    return DevicePreferences::Store().GetInt(DeniedKey, 0) == 1;
}

void AndroidLocalNotifications::SetIsUserDeniedNotifications(bool value) {
    DevicePreferences::Store().SetInt(DeniedKey, value ? 1 : 0);
}

void AndroidLocalNotifications::ReadNotifications() {
    auto& store = DevicePreferences::Store();
    if (!store.HasKey(NotificationsKey)) return;
    std::string text = store.GetString(NotificationsKey);
    std::string_view rest = text;
    while (!rest.empty()) {
        auto comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        int id = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) {
            _notificationIds.insert(id);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

void AndroidLocalNotifications::WriteNotifications() {
    std::string text;
    for (int id : _notificationIds) text += std::to_string(id) + ",";
    DevicePreferences::Store().SetString(NotificationsKey, text);
}

}  // namespace hm

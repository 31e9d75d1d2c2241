#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/record_fields.h"
#include "platform/notifications.h"

namespace hm {

// One notification the desktop holds for later.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    date::local_seconds fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;

    static constexpr auto Fields =
        engine::Fields(engine::Field("id", &ScheduledNotification::id),
                       engine::Field("channelId", &ScheduledNotification::channelId),
                       engine::Field("title", &ScheduledNotification::title),
                       engine::Field("text", &ScheduledNotification::text),
                       engine::Field("smallIcon", &ScheduledNotification::smallIcon),
                       engine::Field("largeIcon", &ScheduledNotification::largeIcon),
                       engine::Field("fireTime", &ScheduledNotification::fireTime),
                       engine::Field("repeatInterval", &ScheduledNotification::repeatInterval));
};

struct NotificationSchedule {
    int lastId = 0;  // Ids are never given twice, also across runs.
    std::vector<ScheduledNotification> scheduled;

    static constexpr std::string_view TypeName = "NotificationSchedule";
    static constexpr auto Fields =
        engine::Fields(engine::Field("lastId", &NotificationSchedule::lastId),
                       engine::Field("scheduled", &NotificationSchedule::scheduled));
};

// The local notifications of a desktop: nothing pops up, the schedule is kept in a JSON file in
// the data folder, where a person or a tool can read what the game asked for. The permission
// is granted without asking. Main thread only; the file is written on a worker.
class DesktopNotifications : public ILocalNotificationService {
public:
    static constexpr const char* FileName = "Notifications/Schedule.json";

    // Reads the schedule an earlier run left in the file.
    explicit DesktopNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void Cancel(int id) override;
    void CancelScheduled(int id) override { Cancel(id); }
    // Nothing is ever shown on a desktop.
    void RemoveAllShown() override {}
    std::shared_ptr<INotificationPermissionRequest> RequestPermission() override;

    const std::vector<ScheduledNotification>& Scheduled() const { return _schedule.scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

private:
    struct Writer {
        std::mutex lock;
        std::uint64_t written = 0;
    };
    void Store();

    std::filesystem::path _file;
    NotificationSchedule _schedule;
    std::vector<NotificationChannel> _channels;
    std::uint64_t _version = 0;
    std::shared_ptr<Writer> _writer = std::make_shared<Writer>();
};

}  // namespace hm

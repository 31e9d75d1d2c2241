/*
 * Keeps the notification schedule in memory and mirrors it to a JSON file. The constructor loads
 * the file; scheduling and cancelling edit the copy in memory and then call Store, which makes the
 * text on the calling thread and leaves the writing to a worker. Channels live in memory alone, so
 * each run has to register them again.
 */
#include "platform/desktop/desktop_notifications.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"

namespace hm {
namespace {

class GrantedRequest : public INotificationPermissionRequest {
public:
    NotificationPermission Status() const override { return NotificationPermission::Allowed; }
};

}  // namespace

// A missing file leaves the schedule empty with lastId 0, so the first id given is 1. A file that
// cannot be read or parsed is logged and treated the same way, and the next Store replaces it.
DesktopNotifications::DesktopNotifications(std::filesystem::path file) : _file(std::move(file)) {
    if (!engine::Exists(_file)) return;
    auto bytes = engine::ReadFile(_file, 1 << 20);
    auto schedule = bytes ? engine::FromJson<NotificationSchedule>(engine::AsText(*bytes))
                          : engine::Result<NotificationSchedule>(engine::Error{bytes.ErrorText()});
    if (!schedule) {
        engine::Log::Warning("[Notifications] The schedule cannot be read: {}",
                             schedule.ErrorText());
        return;
    }
    _schedule = std::move(*schedule);
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel and moves it to the end of the list.
    std::erase_if(_channels, [&](const auto& each) { return each.id == channel.id; });
    _channels.push_back(channel);
}

int DesktopNotifications::Schedule(const LocalNotification& notification,
                                   const std::string& channelId) {
    // Cancelling never lowers lastId: after ids 1 to 4 and a CancelAll, the next notification gets
    // 5.
    int id = ++_schedule.lastId;
    _schedule.scheduled.push_back({.id = id,
                                   .channelId = channelId,
                                   .title = notification.title,
                                   .text = notification.text,
                                   .smallIcon = notification.smallIcon,
                                   .largeIcon = notification.largeIcon,
                                   .fireTime = notification.fireTime,
                                   .repeatInterval = notification.repeatInterval});
    Store();
    return id;
}

void DesktopNotifications::CancelAll() {
    _schedule.scheduled.clear();
    Store();
}

void DesktopNotifications::Cancel(int id) {
    auto removed =
        std::erase_if(_schedule.scheduled, [id](const auto& each) { return each.id == id; });
    // An unknown id changes nothing, so the file is left alone.
    if (removed > 0) Store();
}

std::shared_ptr<INotificationPermissionRequest> DesktopNotifications::RequestPermission() {
    return std::make_shared<GrantedRequest>();
}

void DesktopNotifications::Store() {
    auto text = engine::ToJson(_schedule, {.omitDefaults = false});
    if (!text) {
        engine::Log::Warning("[Notifications] The schedule cannot be written: {}",
                             text.ErrorText());
        return;
    }
    // Writes may finish out of order on the workers; only a newer image replaces the file.
    auto write = [file = _file, version = ++_version, writer = _writer, text = std::move(*text)] {
        // The lock is held through the write itself, so two workers cannot write the file at once.
        // If version 3 got here first, version 2 finds written at 3 and leaves.
        std::lock_guard guard(writer->lock);
        if (version <= writer->written) return;
        writer->written = version;
        auto made = engine::CreateFolders(file.parent_path());
        auto written = made ? engine::WriteFileAtomically(file, text) : made;
        if (!written) {
            engine::Log::Warning("[Notifications] The schedule cannot be written: {}",
                                 written.ErrorText());
        }
    };
    // The closure owns the path, the text and a share of the writer and touches no member, so it
    // can still run after this object is gone.
    if (auto* scheduler = engine::Scheduler::Current()) {
        scheduler->RunOnWorkerThread(std::move(write));
    } else {
        write();
    }
}

}  // namespace hm

/*
 * Keeps scheduled notifications in a map by id and records cancellations, without showing anything
 * or measuring time. A permission request is a separate object that reports itself as pending for
 * a set number of status reads and then gives the scripted answer. Tests set pendingFrames and
 * answer before the game asks, since both are copied into the request at that moment.
 */
#pragma once

// Local notifications that a test can read and script: what was scheduled and cancelled, and
// how the player answers a permission request (pending for some frames, then an answer).

#include <map>
#include <memory>
#include <vector>

#include "platform/notifications.h"

namespace hm {

class FakeLocalNotifications : public ILocalNotificationService {
public:
    struct Request : INotificationPermissionRequest {
        NotificationPermission Status() const override {
            // Counts reads, not time. With pendingReads at 2, two reads return RequestPending and
            // the third returns the answer, so code that reads twice in a frame uses up the wait
            // faster.
            if (pendingReads > 0) {
                --pendingReads;
                return NotificationPermission::RequestPending;
            }
            return answer;
        }
        // Mutable because reading the status, a const call, uses it up.
        mutable int pendingReads = 0;
        NotificationPermission answer = NotificationPermission::Allowed;
    };

    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    int Schedule(const LocalNotification& notification, const std::string& channelId) override {
        // Ids start at 1 and are not reused, even after everything is cancelled, so an old id
        // cannot match a newer notification.
        int id = nextId++;
        scheduled[id] = notification;
        channelOf[id] = channelId;
        return id;
    }
    void CancelAll() override {
        ++cancelAllCalls;
        // Only the schedule is emptied. The canceled list stays as it was, so it holds just the
        // ids cancelled one by one.
        scheduled.clear();
    }
    void Cancel(int id) override {
        // Recorded even when the id is unknown; erasing a missing key does nothing.
        canceled.push_back(id);
        scheduled.erase(id);
    }
    void CancelScheduled(int id) override { Cancel(id); }
    void RemoveAllShown() override { ++removeShownCalls; }
    std::shared_ptr<INotificationPermissionRequest> RequestPermission() override {
        ++requests;
        auto request = std::make_shared<Request>();
        request->pendingReads = pendingFrames;
        request->answer = answer;
        return request;
    }

    std::vector<NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    std::map<int, std::string> channelOf;
    std::vector<int> canceled;
    int cancelAllCalls = 0;
    int removeShownCalls = 0;
    int nextId = 1;

    int requests = 0;
    int pendingFrames = 0;
    NotificationPermission answer = NotificationPermission::Allowed;
};

}  // namespace hm

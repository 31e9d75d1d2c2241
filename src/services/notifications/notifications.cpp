#include "services/notifications/notifications.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/device_preferences.h"

namespace hm {
namespace {

struct NotificationsState {
    std::map<Notifications::NotificationType, int> registered;
    std::shared_ptr<ILocalNotificationService> service;
    std::shared_ptr<IPushMessaging> push;
    std::function<std::string(std::string_view)> text;
    std::unique_ptr<ILocalNotifications> provider;
    engine::Subscription focus;
    std::vector<engine::Subscription> pushHandlers;
};

NotificationsState& State() {
    return engine::Runtime::Get().State<NotificationsState>();
}

std::string Text(std::string_view key) {
    auto& text = State().text;
    return text ? text(key) : std::string(key);
}

// The next calendar day at that time of day, in the device's local time.
date::local_seconds Tomorrow(std::chrono::hours hours, std::chrono::minutes minutes) {
    auto now = engine::Runtime::Get().LocalNow();
    date::local_days today{std::chrono::floor<date::days>(now.time_since_epoch())};
    return today + date::days(1) + hours + minutes;
}

}  // namespace

void Notifications::UsePlatform(std::shared_ptr<ILocalNotificationService> service,
                                std::shared_ptr<IPushMessaging> push) {
    State().service = std::move(service);
    State().push = std::move(push);
}

void Notifications::UseTexts(std::function<std::string(std::string_view)> text) {
    State().text = std::move(text);
}

void Notifications::Init() {
    NotificationsState& state = State();
    state.provider = std::make_unique<AndroidLocalNotifications>(
        state.service, "Harrowmere", "Harrowmere", "icon_small", "icon_large");
    state.focus = ThreadHelper::ApplicationFocusChanged().Subscribe(&ApplicationChangeFocus);
}

ILocalNotifications* Notifications::Provider() {
    return State().provider.get();
}

const std::map<Notifications::NotificationType, int>& Notifications::RegisteredNotifications() {
    return State().registered;
}

void Notifications::ApplicationChangeFocus(bool hasFocus) {
    if (hasFocus) {
        CancelAll();
        ClearShowingNotifications();
        return;
    }
    // The texts are read now, in the language the player has at this moment.
    Register(NotificationType::Morning, Text("notification_regular_title2") + "☕",
             Text("notification_regular_body2") + "😎",
             Tomorrow(std::chrono::hours(13), std::chrono::minutes(30)));
    Register(NotificationType::Evening, Text("notification_bonus_title1") + "🔍",
             Text("notification_bonus_body1") + "👍",
             Tomorrow(std::chrono::hours(19), std::chrono::minutes(14)));
}

void Notifications::Register(NotificationType notificationType, const std::string& title,
                             const std::string& message, date::local_seconds fireTime) {
    NotificationsState& state = State();
    if (!state.provider || state.registered.contains(notificationType)) return;
    long id = state.provider->SendNotification(title, message, fireTime,
                                               static_cast<int>(notificationType), true);
    state.registered[notificationType] = static_cast<int>(id);
}

void Notifications::Register(NotificationType notificationType, const std::string& title,
                             const std::string& message, long delay) {
    NotificationsState& state = State();
    if (!state.provider || state.registered.contains(notificationType)) return;
    long id =
        state.provider->SendNotification(title, message, delay, static_cast<int>(notificationType));
    state.registered[notificationType] = static_cast<int>(id);
}

void Notifications::CancelAll() {
    NotificationsState& state = State();
    if (!state.provider) return;
    state.provider->CancelAllPendingNotifications();
    state.registered.clear();
}

void Notifications::ClearShowingNotifications() {
    if (auto* provider = Provider()) provider->ClearShowingNotifications();
}

bool Notifications::RequestShowed() {
    return DevicePreferences::Store().GetInt(RequestShowedKey, 0) == 1;
}

void Notifications::SetRequestShowed(bool value) {
    DevicePreferences::Store().SetInt(RequestShowedKey, value ? 1 : 0);
}

void Notifications::RequestNotificationPermissions(bool isForced) {
    if (!isForced && !RequestShowed()) return;
    NotificationsState& state = State();
    if (state.provider) ThreadHelper::RunRoutine(state.provider->RegisterForNotifications());
    SetRequestShowed(true);
    if (state.push) {
        state.pushHandlers.push_back(state.push->TokenReceived().Subscribe(&OnTokenReceived));
        state.pushHandlers.push_back(state.push->MessageReceived().Subscribe(&OnMessageReceived));
    }
}

void Notifications::OnTokenReceived(const std::string& /*token*/) {
    // The token identifies the device to the push service; it stays out of the log.
    engine::Log::Info("[Notifications] Received a registration token");
}

void Notifications::OnMessageReceived(const std::string& message) {
    engine::Log::Info("Message: {}", message);
}

}  // namespace hm

#pragma once

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace hm {

enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The operating system's tracking permission. It applies on one mobile platform only; on this
// one it does not, and nothing raises its event.
class AppTrackingTransparency {
public:
    static bool IsAttApplies() { return false; }
    static AuthorizationStatus Status() { return AuthorizationStatus::NotDetermined; }
    static bool IsTrackingEnabled() { return true; }
    static void RequestTrackingAuthorization() {}
    // Completes with the status the next answer carries.
    static engine::Task<AuthorizationStatus> RequestTrackingAuthorizationAsync();
    static engine::Event<AuthorizationStatus>& TrackingAuthorizationReceived();
};

// Kept for the consent scene's analytics; it sends nothing.
class ConsentAnalyticsHandler {
public:
    void TrySendGDPRAnalyticsEvents() {}
};

}  // namespace hm

#pragma once

// A relay of the mediation service's callbacks by ad type and kind of callback, raised on the
// thread the callback came on. Nothing in the game starts it; the facade, the loaders and the
// presenters listen to the service directly.

#include "platform/ads.h"

namespace hm {

class GlobalAdsEvents {
public:
    // Subscribes the relay to the service, once per run.
    static void Init(IAdMediation& mediation);
    // The event of one ad type and one kind of callback (loaded, hidden, revenue paid...).
    static CallbackList<MediationEvent>& On(AdKind kind, MediationEventType type);
};

}  // namespace hm

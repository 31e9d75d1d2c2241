/*
 * Sorts the mediation service's events into one callback list per pair of ad kind and event type,
 * and raises them again there. Init subscribes once and finds the list as an event arrives. On
 * hands out the same lists, so a listener may subscribe before or after Init.
 */
#include "ads_analytics/ads/global_ads_events.h"

#include <map>
#include <mutex>

#include "engine/runtime/runtime.h"

namespace hm {
namespace {

struct RelayState {
    std::mutex lock;  // the relay looks its events up on the callback's thread
    std::map<std::pair<AdKind, MediationEventType>, std::unique_ptr<CallbackList<MediationEvent>>>
        events;
    CallbackList<MediationEvent>::Token relay;
    bool started = false;

    // Creates the list on first use. The reference outlives the lock because lists are held by
    // pointer and none is erased.
    CallbackList<MediationEvent>& Of(AdKind kind, MediationEventType type) {
        std::lock_guard guard(lock);
        auto& slot = events[{kind, type}];
        if (!slot) slot = std::make_unique<CallbackList<MediationEvent>>();
        return *slot;
    }
};

RelayState& State() {
    return engine::Runtime::Get().State<RelayState>();
}

}  // namespace

void GlobalAdsEvents::Init(IAdMediation& mediation) {
    RelayState& state = State();
    if (state.started) return;
    state.started = true;
    state.relay = mediation.Events().Subscribe([&state](const MediationEvent& event) {
        if (event.type == MediationEventType::SdkInitialized) return;
        CallbackList<MediationEvent>& relayed = state.Of(event.kind, event.type);
        // Of has released its lock by now, so a listener may call On from here without a deadlock.
        if (relayed.HasListeners()) relayed.Raise(event);
    });
}

CallbackList<MediationEvent>& GlobalAdsEvents::On(AdKind kind, MediationEventType type) {
    return State().Of(kind, type);
}

}  // namespace hm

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

    // The same events by name.
    using Relayed = CallbackList<MediationEvent>;
    static Relayed& BannerClicked() { return On(AdKind::Banner, MediationEventType::Clicked); }
    static Relayed& BannerCollapsed() { return On(AdKind::Banner, MediationEventType::Collapsed); }
    static Relayed& BannerExpanded() { return On(AdKind::Banner, MediationEventType::Expanded); }
    static Relayed& BannerLoaded() { return On(AdKind::Banner, MediationEventType::Loaded); }
    static Relayed& BannerLoadFailed() {
        return On(AdKind::Banner, MediationEventType::LoadFailed);
    }
    static Relayed& BannerRevenuePaid() {
        return On(AdKind::Banner, MediationEventType::RevenuePaid);
    }
    static Relayed& InterstitialClicked() { return Interstitial(MediationEventType::Clicked); }
    static Relayed& InterstitialDisplayed() { return Interstitial(MediationEventType::Displayed); }
    static Relayed& InterstitialHidden() { return Interstitial(MediationEventType::Hidden); }
    static Relayed& InterstitialLoaded() { return Interstitial(MediationEventType::Loaded); }
    static Relayed& InterstitialDisplayFailed() {
        return Interstitial(MediationEventType::DisplayFailed);
    }
    static Relayed& InterstitialLoadFailed() {
        return Interstitial(MediationEventType::LoadFailed);
    }
    static Relayed& InterstitialRevenuePaid() {
        return Interstitial(MediationEventType::RevenuePaid);
    }
    static Relayed& RewardedClicked() { return Rewarded(MediationEventType::Clicked); }
    static Relayed& RewardedDisplayed() { return Rewarded(MediationEventType::Displayed); }
    static Relayed& RewardedHidden() { return Rewarded(MediationEventType::Hidden); }
    static Relayed& RewardedLoaded() { return Rewarded(MediationEventType::Loaded); }
    static Relayed& RewardedDisplayFailed() { return Rewarded(MediationEventType::DisplayFailed); }
    static Relayed& RewardedLoadFailed() { return Rewarded(MediationEventType::LoadFailed); }
    static Relayed& RewardedReceived() { return Rewarded(MediationEventType::RewardReceived); }
    static Relayed& RewardedRevenuePaid() { return Rewarded(MediationEventType::RevenuePaid); }

private:
    static Relayed& Interstitial(MediationEventType type) { return On(AdKind::Interstitial, type); }
    static Relayed& Rewarded(MediationEventType type) { return On(AdKind::Rewarded, type); }
};

}  // namespace hm

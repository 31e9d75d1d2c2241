#pragma once

// The ad service of the game. Started once at start-up, it starts the bidding and mediation
// services; when the mediation service reports itself ready it creates the dispatchers by the
// stored switches, turns every ad callback into an analytics event, counts full-screen ads,
// reports ad revenue, and keeps the full-screen ads loaded. Until then (and for a disabled type
// all along) the dispatchers do nothing and answer Success at once. State belongs to the
// running application; everything changes on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "ads_analytics/ads/ad_dependencies.h"
#include "ads_analytics/ads/ad_dispatcher.h"
#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/ad_strategy.h"
#include "ads_analytics/ads/banner.h"
#include "engine/async/event.h"

namespace hm {

class Advertisement {
public:
    // The services the ads use; set by the application before InitAsync.
    static void UseServices(AdServices services);
    static const AdServices& Services();

    // Starts the ad services on the first call; every call answers the one start-up.
    static engine::Task<bool> InitAsync(std::string customUserID);

    static IBannerDispatcher& Banner();
    static IAdDispatcher& Interstitial();
    static IAdDispatcher& Rewarded();
    static std::shared_ptr<IAdDispatcher> InterstitialDispatcher();
    static std::shared_ptr<IAdDispatcher> RewardedDispatcher();
    static bool IsInited();
    // The mediation service's own debugging screen (the development console's cheat).
    static void ShowMediationDebugger();

    static bool IsBannerEnabled();
    static bool IsInterEnabled();
    static bool IsRewardEnabled();
    // Store the switch and replace the dispatcher of that type at once.
    static void SetIsBannerEnabled(bool on);
    static void SetIsInterEnabled(bool on);
    static void SetIsRewardEnabled(bool on);

    // Runs the handler at once when the ads have started, else when they do.
    static engine::Subscription Initialized(std::function<void()> handler);

    static void AddInterStrategy(std::shared_ptr<AdStrategy> strategy);
    static void AddRewardStrategy(std::shared_ptr<AdStrategy> strategy);

    // Counts one full-screen ad and sends its milestone event.
    static engine::Task<> FullScreenAdEvent();
    // The mediation service's text form of an ad's information.
    static std::string AdInfoText(const AdInfo& info);
};

}  // namespace hm

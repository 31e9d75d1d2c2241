/*
 * Fills the level screen's table of callables, and the ads_bridge functions, from the ad,
 * analytics and dialog facades. The two share the rewarded-ready and banner functions, and their
 * events meet in Send, which converts the parameters before the analytics call. The lambdas
 * capture nothing and look a facade up when called, so they tie no object's lifetime to the table.
 */
#include "app/feature_services.h"

#include "ads_analytics/ads/ads_controller.h"
#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "app/ads_bridge.h"
#include "game/level/level_services.h"
#include "ui/native/native_ui_manager.h"

namespace hm {
namespace {

template <typename Variant>
EventValue ToAnalytics(const Variant& value) {
    return std::visit(
        [](const auto& each) -> EventValue {
            using T = std::decay_t<decltype(each)>;
            // Strings and doubles pass unchanged; the other alternatives are cast to a 64-bit
            // integer, so an int 3 stays 3 and a bool true would arrive as 1. A float put in the
            // variant would lose its fraction here.
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, double>)
                return each;
            else
                return static_cast<std::int64_t>(each);
        },
        value);
}

template <typename Pairs>
void Send(const std::string& name, const Pairs& parameters) {
    EventParams params;
    for (const auto& [key, value] : parameters) params.emplace_back(key, ToAnalytics(value));
    Analytics::SendCustomEvent(name, std::move(params));
}

}  // namespace

namespace ads_bridge {
void SendEvent(const std::string& name, const Parameters& parameters) {
    Send(name, parameters);
}
bool IsAdsInitialized() {
    IAdMediation* mediation = Advertisement::Services().mediation;
    // A null mediation counts as not initialized.
    return mediation && mediation->IsInitialized();
}
bool IsRewardedReady() {
    return Advertisement::Rewarded().IsReady();
}
engine::Task<int> ShowRewarded() {
    // The bridge hands out the enum's number, so renumbering AdDisplayResult changes what its
    // callers read; the level's showRewarded compares with Success instead.
    co_return static_cast<int>(co_await Advertisement::Rewarded().ShowAsync());
}
bool IsBannerActive() {
    return Advertisement::Banner().IsBannerActive();
}
void ShowBanner() {
    Advertisement::Banner().Show();
}
void HideBanner() {
    Advertisement::Banner().Hide();
}
}  // namespace ads_bridge

void InstallLevelServices() {
    LevelServices level;
    level.isAdShowing = [] {
        return Advertisement::Interstitial().IsAttemptToShow() ||
               Advertisement::Rewarded().IsAttemptToShow();
    };
    level.isRewardedReady = ads_bridge::IsRewardedReady;
    level.showRewarded = []() -> engine::Task<bool> {
        co_return co_await Advertisement::Rewarded().ShowAsync() == AdDisplayResult::Success;
    };
    level.showIndependentInterstitial = AdsController::ShowIndependentInterstitial;
    level.showBanner = ads_bridge::ShowBanner;
    level.hideBanner = ads_bridge::HideBanner;
    level.sendEvent = [](const std::string& name, const AnalyticsParams& parameters) {
        Send(name, parameters);
    };
    level.showDialog = NativeUIManager::ShowDialog;
    LevelServices::Install(std::move(level));
}

}  // namespace hm

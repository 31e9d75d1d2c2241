/*
 * Decides whether a rewarded ad can be offered. The null and start-up checks come first, so the
 * rewarded placement is asked only once mediation exists and is initialized.
 */
#include "game/economy/rewarded_ads.h"

#include "ads_analytics/ads/advertisement.h"
#include "daily/data/daily_utils.h"
#include "ui/native/native_ui_manager.h"

namespace hm {

bool IsRewardedAdAvailable() {
    IAdMediation* mediation = Advertisement::Services().mediation;
    return mediation && mediation->IsInitialized() && Advertisement::Rewarded().IsReady();
}

void ShowNoAdDialog() {
    NativeUIManager::ShowDialog(daily::DailyUtils::GetText("error_NoAd"),
                                daily::DailyUtils::GetText("error_AdNotAvailable"));
}

}  // namespace hm

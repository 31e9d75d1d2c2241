/*
 * Brings the advertisement code to its started state on fake services. The start runs as a task on
 * the app's runtime, the fake mediation then reports its SDK as initialized, and frames are
 * stepped until the task sets its flag.
 */
#include "support/game/started_ads.h"

#include <memory>

#include <gtest/gtest.h>

#include "ads_analytics/ads/ad_settings.h"
#include "ads_analytics/ads/advertisement.h"
#include "engine/io/preferences.h"
#include "support/platform/fake_ad_services.h"

namespace hm {

void StartAdsWithoutRewardedAd(engine::TestApp& app) {
    // Static because the services hold plain pointers to them, which must stay valid after this
    // function returns.
    static testing::FakeMediation mediation;
    static testing::FakeBidding bidding;
    AdSdkSettings::Instance().MediationSdkKey = "sdk-key";
    AdSdkSettings::Instance().AndroidSettings.RewardedAdUnitId = "reward";
    AdServices services;
    services.mediation = &mediation;
    services.bidding = &bidding;
    services.preferences = std::make_shared<engine::Preferences>(app.DataFolder() / "ads.json");
    services.canRequestAds = [] { return true; };
    Advertisement::UseServices(services);
    // Shared, so that a start that never ends writes to nothing gone.
    auto started = std::make_shared<bool>(false);
    // The flag is passed as a parameter, which the coroutine keeps in its frame; a capture would
    // die with the temporary lambda.
    app.App().Tasks().Start([](std::shared_ptr<bool> out) -> engine::Task<> {
        co_await Advertisement::InitAsync("player");
        *out = true;
    }(started));
    mediation.Raise({.type = MediationEventType::SdkInitialized});
    ASSERT_TRUE(app.WaitUntil([started] { return *started; }));
}

}  // namespace hm

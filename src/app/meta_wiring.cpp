#include "app/meta_wiring.h"

#include "app/ads_bridge.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/data/daily_utils.h"
#include "foundation/lifecycle/loading_screen.h"
#include "game/economy/meta_services.h"
#include "platform/url_opener.h"
#include "services/cloud_save/play_service_manager.h"
#include "ui/native/mail_sender.h"
#include "ui/native/native_ui_manager.h"

namespace hm {
namespace {

MetaTuning Tuning() {
    ConfigData data = RemoteGameConfig::Data();
    return {.coinsHint = data.coinsHint,
            .coinsFreeze = data.coinsFreeze,
            .isBonusProgressEnabled = data.isBonusProgressEnabled,
            .baseChestInterval = data.baseChestInterval,
            .chestIntervalMultiplier = data.chestIntervalMultiplier,
            .boosterSet = data.boosterSet,
            .coinSet = data.coinSet,
            .shopHintRew = data.shopHintRew,
            .dailyQuestConfigName = data.dailyQuestConfigName};
}

engine::Task<RewardedResult> ShowRewarded() {
    co_return static_cast<RewardedResult>(co_await ads_bridge::ShowRewarded());
}

}  // namespace

void InstallMetaServices(const AppFacts& facts, const platform::Settings& settings) {
    MetaServices& meta = MetaServices::Get();
    meta.Tuning = Tuning;
    meta.SendEvent = ads_bridge::SendEvent;
    meta.IsAdsInitialized = ads_bridge::IsAdsInitialized;
    meta.IsRewardedReady = ads_bridge::IsRewardedReady;
    meta.ShowRewarded = ShowRewarded;
    meta.ShowDialog = NativeUIManager::ShowDialog;
    meta.GetText = [](std::string_view key) { return daily::DailyUtils::GetText(key); };
    meta.IsBannerActive = ads_bridge::IsBannerActive;
    meta.ShowBanner = ads_bridge::ShowBanner;
    meta.HideBanner = ads_bridge::HideBanner;
    meta.ShowLoadingOverlay = []() -> engine::Task<> {
        if (LoadingScreenClock* overlay = TransitionManager::ClockScreen())
            co_await overlay->Show();
    };
    meta.HasAcceptSaveProgress = PlayServiceManager::HasAcceptSaveProgress;
    meta.SetHasAcceptSaveProgress = PlayServiceManager::SetHasAcceptSaveProgress;
    meta.Login = PlayServiceManager::Login;
    meta.LoadSavings = []() -> engine::Task<> { co_await PlayServiceManager::LoadSavings(); };
    meta.FetchSavings = PlayServiceManager::FetchSavings;
    meta.GameServiceAvailable = PlayServiceManager::GameServiceAviable;
    meta.OpenUrl = [](const std::string& url) { platform::UrlOpener::Open(url); };
    meta.SendMail = MailSender::SendMail;
    if (!settings.storeUrl.empty()) meta.StorePage = settings.storeUrl;
    meta.PrivacyPage = URIHelper::Privacy();
    meta.TermsPage = URIHelper::Terms();
    meta.Version = facts.version;
    meta.SystemVersion = facts.operatingSystem;
}

}  // namespace hm

#include "game/economy/boosters_controller.h"

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/log/log.h"
#include "game/economy/rewarded_ads.h"

namespace hm {

namespace {
int& Stock(GameData& data, bool hint) {
    return hint ? data.BonusHintCount : data.BonusFreezeCount;
}
}  // namespace

int BoostersController::FreezeCost() const {
    return RemoteGameConfig::Data().coinsFreeze;
}

int BoostersController::HintCost() const {
    return RemoteGameConfig::Data().coinsHint;
}

engine::Task<bool> BoostersController::UseFreeze() {
    co_return Use(Kind::Freeze);
}

engine::Task<bool> BoostersController::UseHint() {
    co_return Use(Kind::Hint);
}

bool BoostersController::Use(Kind kind) {
    bool hint = kind == Kind::Hint;
    int price = hint ? HintCost() : FreezeCost();
    // Only 0 counts as empty: a stock below zero keeps being used, as stored files may hold.
    if (Stock(_repository->Data(), hint) != 0) {
        auto bridge = _repository->GetUpdateBridge();
        int& stock = Stock(bridge.Data(), hint);
        stock = SaturatingAdd(stock, -1);
        return true;
    }
    bool bought = _wallet.SpendCoins(price);
    // The scope opens after the spend, whose own scope would otherwise cancel it; both changes
    // are stored, and the record is stored even when nothing changed.
    auto bridge = _repository->GetUpdateBridge();
    if (bought) {
        int& stock = Stock(bridge.Data(), hint);
        stock = SaturatingAdd(stock, 1);
    }
    return false;
}

engine::Task<bool> BoostersController::SetHintForReward() {
    return Reward(Kind::Hint);
}

engine::Task<bool> BoostersController::SetFreezeForReward() {
    return Reward(Kind::Freeze);
}

engine::Task<bool> BoostersController::Reward(Kind kind) {
    bool hint = kind == Kind::Hint;
    Analytics::SendCustomEvent(hint ? "Shop_Free_Hint" : "Shop_Free_Freeze");
    IAdMediation* mediation = Advertisement::Services().mediation;
    engine::Log::Info("[Boosters] ads initialised: {}, rewarded ready: {}",
                      mediation && mediation->IsInitialized(), Advertisement::Rewarded().IsReady());
    AdDisplayResult result = AdDisplayResult::NotLoaded;
    if (IsRewardedAdAvailable()) result = co_await Advertisement::Rewarded().ShowAsync();
    if (result != AdDisplayResult::Success) {
        Analytics::SendCustomEvent(hint ? "Shop_Free_Hint_Unavailable"
                                        : "Shop_Free_Freeze_Unavailable");
        engine::Log::Info(hint ? "hint_unavailable" : "freeze_unavailable");
        ShowNoAdDialog();
        co_return false;
    }
    Analytics::SendCustomEvent(hint ? "RewardedHint" : "RewardedFreeze");
    // Granted in its own scope once the ad has paid, so nothing stored while the ad ran can
    // cancel it, and closing the game right after keeps it.
    auto bridge = _repository->GetUpdateBridge();
    int& stock = Stock(bridge.Data(), hint);
    stock = SaturatingAdd(stock, 1);
    co_return true;
}

}  // namespace hm

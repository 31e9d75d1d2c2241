/*
 * Runs the coin shop and its free hint. OnDataSetted prepares the wallet, the balance and the hint
 * row, and a tap starts FreeHint. Opening and closing are a pair: what OnOpenStart changes in the
 * screen match and the banner, OnCloseStart puts back.
 */
#include "meta/shop/shop_popup.h"

#include "ads_analytics/ads/advertisement.h"
#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "engine/ui/image.h"

namespace hm {

using meta::PlayClick;

void ShopPopup::OnCreate() {
    if (freeHintButton)
        Listen(freeHintButton->Click.Subscribe([this] { Tasks().Start(FreeHint(), "free hint"); }));
}

void ShopPopup::OnDataSetted(Data data) {
    _data = std::move(data);
    // Replaces the wallet passed in with one built on the given repository.
    if (_data.GameRepository) _data.Wallet.emplace(*_data.GameRepository);
    if (freeHintButton && freeHintButton->GetNode().Parent())
        freeHintButton->GetNode().Parent()->SetActive(RemoteGameConfig::Data().shopHintRew);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    SetResult(false);
}

void ShopPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    _screenMatch.Apply(GetNode(), targetMatchWidthOrHeight);
    // Read before Hide, which would otherwise make the saved state false and keep the banner from
    // returning.
    _previousBannerState = Advertisement::Banner().IsBannerActive();
    Advertisement::Banner().Hide();
}

void ShopPopup::OnCloseStart() {
    _screenMatch.Restore(engine::Seconds(0));
    if (_previousBannerState) Advertisement::Banner().Show();
}

void ShopPopup::BackPressed() {
    Close();
    PlayClick();
}

engine::Task<> ShopPopup::FreeHint() {
    PlayClick();
    if (!_data.BoostersController) co_return;
    // A copy: the popup may be opened again with other data while the ad runs.
    BoostersController boosters = *_data.BoostersController;
    // The event is sent only for a granted hint; the shop stays open either way.
    if (co_await boosters.SetHintForReward()) Analytics::SendCustomEvent("hint_shop_rewarded");
}

void UIShopButton::Awake() {
    UIButton::Awake();
    _image = GetNode().GetComponent<engine::Image>();
}

void UIShopButton::Init(bool isAdsEnabled) {
    // Needs the image found in Awake; before that it changes nothing.
    if (_image) _image->SetSprite(isAdsEnabled ? _adsOnSprite : _adsOffSprite);
}

}  // namespace hm

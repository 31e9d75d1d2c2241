#include "meta/shop/shop_popup.h"

#include "engine/ui/image.h"
#include "game/economy/meta_services.h"

namespace hm {

void ShopPopup::OnCreate() {
    if (freeHintButton)
        Listen(freeHintButton->Click.Subscribe([this] { Tasks().Start(FreeHint(), "free hint"); }));
}

void ShopPopup::OnDataSetted(Data data) {
    _data = std::move(data);
    if (_data.GameRepository) _data.Wallet.emplace(*_data.GameRepository);
    if (freeHintButton && freeHintButton->GetNode().Parent())
        freeHintButton->GetNode().Parent()->SetActive(MetaServices::Get().Tuning().shopHintRew);
    if (coinPanelButton) coinPanelButton->UpdatePanel();
    SetResult(false);
}

void ShopPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    _screenMatch.Apply(GetNode(), targetMatchWidthOrHeight);
    auto& services = MetaServices::Get();
    _previousBannerState = services.IsBannerActive();
    services.HideBanner();
}

void ShopPopup::OnCloseStart() {
    _screenMatch.Restore(engine::Seconds(0));
    if (_previousBannerState) MetaServices::Get().ShowBanner();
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
    if (co_await boosters.SetHintForReward()) SendEvent("hint_shop_rewarded");
}

void UIShopButton::Awake() {
    UIButton::Awake();
    _image = GetNode().GetComponent<engine::Image>();
}

void UIShopButton::Init(bool isAdsEnabled) {
    if (_image) _image->SetSprite(isAdsEnabled ? _adsOnSprite : _adsOffSprite);
}

}  // namespace hm

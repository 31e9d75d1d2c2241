#pragma once

// The coin shop: the balance, and a free hint for a rewarded ad when the tuning offers it. It
// always answers false; callers refresh their counters after it closes, since it may change
// coins and boosters.

#include <optional>

#include "engine/ui/image.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/coin_panel_button.h"
#include "meta/meta_popup_support.h"
#include "ui/views/popup.h"

namespace hm {

struct ShopPopupData {
    GameDataRepository* GameRepository = nullptr;
    std::optional<hm::Wallet> Wallet;
    std::optional<hm::BoostersController> BoostersController;
};

class ShopPopup : public engine::ComponentBase<ShopPopup, PopupWithResult<ShopPopupData, bool>> {
public:
    using Data = ShopPopupData;

    float targetMatchWidthOrHeight = ScreenMatch::kDefaultTarget;
    engine::Ref<CoinPanelButton> coinPanelButton;
    engine::Ref<UIButton> freeHintButton;  // its parent is the free-hint row

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    void OnCloseStart() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

protected:
    void OnDataSetted(Data data) override;

private:
    engine::Task<> FreeHint();

    Data _data;
    ScreenMatch _screenMatch;
    bool _previousBannerState = false;
};

// A shop button with one picture while ads are on and another while they are off. No screen
// holds one.
class UIShopButton : public engine::ComponentBase<UIShopButton, UIButton> {
public:
    std::shared_ptr<engine::Sprite> _adsOnSprite, _adsOffSprite;
    void Init(bool isAdsEnabled);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace hm

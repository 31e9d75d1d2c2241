#pragma once

// The offer of one free booster for a rewarded ad, made when the player asks for a freeze or a
// hint they can neither take from stock nor buy. Answers true once the booster was granted;
// after a failed ad it stays open for another try.

#include <optional>

#include "engine/ui/text.h"
#include "game/economy/boosters_controller.h"
#include "meta/meta_popup_support.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

enum class FreeBoosterSourceType { Freeze = 0, Hint = 1 };

struct FreeBoosterPopupData {
    FreeBoosterSourceType SourceType = FreeBoosterSourceType::Freeze;
    std::optional<hm::BoostersController> BoostersController;
};

class FreeBoosterPopup
    : public engine::ComponentBase<FreeBoosterPopup, PopupWithResult<FreeBoosterPopupData, bool>> {
public:
    using Data = FreeBoosterPopupData;
    using SourceType = FreeBoosterSourceType;

    float targetMatchWidthOrHeight = ScreenMatch::kDefaultTarget;
    engine::Ref<engine::Text> title1, title2;
    engine::Ref<engine::Node> freeze, hint;
    engine::Ref<UIButton> freeButton;

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    void OnCloseStart() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

protected:
    void OnDataSetted(Data data) override;

private:
    engine::Task<> Grant();

    Data _data;
    ScreenMatch _screenMatch;
};

}  // namespace hm

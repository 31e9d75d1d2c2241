#pragma once

// AllLevelsCompletePopup tells the player that no further main level is out yet and offers
// other games or the daily challenge; closing it leaves the player where they were.

#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

enum class AllLevelsCompleteResult { Default = 0, MoreGames = 1, DailyChallenge = 2 };

class AllLevelsCompletePopup
    : public engine::ComponentBase<AllLevelsCompletePopup,
                                   PopupWithResult<AllLevelsCompleteResult>> {
public:
    using ResultType = AllLevelsCompleteResult;

    engine::Ref<UIButton> _moreGamesButton;
    engine::Ref<UIButton> _dailyButton;

    void OnCreate() override;
    engine::Task<> PlayOpenAnimation() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

private:
    void Answer(ResultType result);
};

}  // namespace hm

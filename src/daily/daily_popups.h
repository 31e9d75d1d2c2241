#pragma once

// The small popups of the daily challenge: the month-complete popup (on to the month's bonus
// game, or home), the bonus game's result, and the try-now invitation. None of them animates:
// they show and hide at once. Every button plays the click first.

#include <functional>

#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/records/game_data_repository.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm::daily {

using hm::PlayClick;

class MonthCompletePopup;

struct MonthCompleteResult {
    enum Value { Default = 0, BonusLevel = 1, Home = 2 };
};

class MonthCompletePopup
    : public engine::ComponentBase<MonthCompletePopup,
                                   PopupWithResult<MonthCompleteResult::Value>> {
public:
    using ResultType = MonthCompleteResult::Value;
    engine::Ref<UIButton> _homeButton;
    engine::Ref<UIButton> _bonusButton;

    void BackPressed() override;
    // Closed without an answer (the back key closes the top popup so) it answers Home.
    void OnCloseStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }

protected:
    void OnCreate() override;

private:
    engine::Task<> Bonus();
};

struct BonusCompleteData {
    GameDataRepository* GameRepository = nullptr;
    int Score = 0;
};

struct BonusCompleteResult {
    enum Value { Default = 0, Home = 1, Continue = 2, TryAgain = 3 };
};

class BonusCompletePopup
    : public engine::ComponentBase<BonusCompletePopup,
                                   PopupWithResult<BonusCompleteData, BonusCompleteResult::Value>> {
public:
    using Data = BonusCompleteData;
    using ResultType = BonusCompleteResult::Value;

    // Puts another way of opening "more games" in place of the cross-promotion overlay.
    static void SetMoreGamesOpener(std::function<void()> open);

    engine::Ref<UIButton> _continueButton;
    engine::Ref<UIButton> _tryAgainButton;
    engine::Ref<UIButton> _moreGamesButton;
    engine::Ref<UIButton> _shopButton;
    engine::Ref<engine::Node> _fullBonusComplete;
    engine::Ref<engine::Node> _notFullBonusComplete;
    engine::Ref<engine::Text> _score;

    void BackPressed() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    int LastScore() const { return _lastScore; }

protected:
    void OnCreate() override;
    void OnDataSetted(BonusCompleteData data) override;

private:
    engine::Task<> Answer(ResultType result);
    engine::Task<> OpenShop();

    GameDataRepository* _gameDataRepository = nullptr;
    int _lastScore = 0;
};

struct DailyPromoResult {
    enum Value { Default = 0, TryNow = 1, TryLater = 2 };
};

// An invitation to the daily challenge, registered with the popup service by name; the main
// flow invites through the daily bonus promo instead.
class DailyPromoPopup
    : public engine::ComponentBase<DailyPromoPopup, PopupWithResult<DailyPromoResult::Value>> {
public:
    using ResultType = DailyPromoResult::Value;
    engine::Ref<UIButton> _tryNowButton;
    engine::Ref<UIButton> _tryLaterButton;

protected:
    void OnCreate() override;
};

// The popups' templates, for the popup service.
engine::Node& BuildMonthCompletePopup(engine::Node& parent);
engine::Node& BuildBonusCompletePopup(engine::Node& parent);
engine::Node& BuildDailyPromoPopup(engine::Node& parent);

}  // namespace hm::daily

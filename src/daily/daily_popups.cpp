/*
 * Turns button presses into answers: an answering press sets the result and then closes the popup.
 * OnCreate subscribes the handlers and tests each button first, so a layout without one loses just
 * that choice. Some answers wait for the loading overlay in a coroutine before they are set, the
 * others are given at once. The bonus popup needs its data before it opens, because OnOpenStart
 * reads the score that OnDataSetted kept.
 */
#include "daily/daily_popups.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/loading_screen.h"
#include "game/economy/boosters_controller.h"
#include "game/economy/wallet.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/shop/shop_popup.h"
#include "ui/views/popup_manager.h"

namespace hm::daily {
namespace {
// Kept in the runtime's state and not in a popup, so an opener can be set before the popup exists.
// While it is empty, the cross-promotion popup opens instead.
struct MoreGames {
    std::function<void()> open;
};
}  // namespace

void MonthCompletePopup::OnCreate() {
    if (_homeButton) {
        Listen(_homeButton->Click.Subscribe([this] {
            PlayClick();
            SetResult(ResultType::Home);
            Close();
        }));
    }
    if (_bonusButton) Listen(_bonusButton->Click.Subscribe([this] { Tasks().Start(Bonus()); }));
}

engine::Task<> MonthCompletePopup::Bonus() {
    PlayClick();
    // The overlay stays up: the flow hides it once the bonus game is ready.
    co_await TransitionManager::ShowOverlay();
    SetResult(ResultType::BonusLevel);
    Close();
}

void MonthCompletePopup::BackPressed() {
    PlayClick();
    SetResult(ResultType::Home);
    Close();
}

// The buttons and BackPressed set a result before they close, so this branch serves a close from
// elsewhere, which would otherwise answer Default. The click sits inside the test so that a press
// does not sound twice.
void MonthCompletePopup::OnCloseStart() {
    if (Result() == ResultType::Default) {
        PlayClick();
        SetResult(ResultType::Home);
    }
}

void BonusCompletePopup::SetMoreGamesOpener(std::function<void()> open) {
    engine::Runtime::Get().State<MoreGames>().open = std::move(open);
}

void BonusCompletePopup::OnCreate() {
    if (_continueButton) {
        Listen(_continueButton->Click.Subscribe(
            [this] { Tasks().Start(Answer(ResultType::Continue)); }));
    }
    if (_tryAgainButton) {
        Listen(_tryAgainButton->Click.Subscribe([this] {
            engine::Log::Info("try_again_used");
            Tasks().Start(Answer(ResultType::TryAgain));
        }));
    }
    if (_moreGamesButton) {
        Listen(_moreGamesButton->Click.Subscribe([] {
            PlayClick();
            if (auto& open = engine::Runtime::Get().State<MoreGames>().open) {
                open();
            } else if (auto context = PopupManager::Open<CrossPromoPopup>()) {
                // Above the result, which waits below it for its answer.
                context->AsOverlay();
            }
        }));
    }
    // The shop is not offered here: the button stays hidden, though it would work.
    if (_shopButton) {
        Listen(_shopButton->Click.Subscribe([this] { Tasks().Start(OpenShop()); }));
        _shopButton->GetNode().SetActive(false);
    }
}

void BonusCompletePopup::OnDataSetted(BonusCompleteData data) {
    _gameDataRepository = data.GameRepository;
    _lastScore = data.Score;
    if (_score) _score->SetText(fmt::format("{}/15", data.Score));
    // The top score is 15: a score of 14 shows "14/15" with the partial group, 15 shows "15/15"
    // with the full one.
    bool full = data.Score > 14;
    if (_fullBonusComplete) _fullBonusComplete->SetActive(full);
    if (_notFullBonusComplete) _notFullBonusComplete->SetActive(!full);
}

void BonusCompletePopup::OnOpenStart() {
    // The event goes out for a full score alone, by the same limit as in OnDataSetted.
    if (_lastScore > 14) Analytics::SendCustomEvent("BonusLevelCompleted");
    PopupWithResult<BonusCompleteData, BonusCompleteResult::Value>::OnOpenStart();
}

// The shop lies over this popup, and its result is awaited but not used, so this popup stays open
// for its own answer. Without a repository the click sounds and nothing opens.
engine::Task<> BonusCompletePopup::OpenShop() {
    PlayClick();
    if (!_gameDataRepository) co_return;
    GameDataRepository& game = *_gameDataRepository;
    auto context = PopupManager::OpenWithResult<ShopPopup, ShopPopup::Data, bool>(
        {.GameRepository = &game,
         .Wallet = Wallet(game),
         .BoostersController = BoostersController(game, Wallet(game))});
    if (!context) co_return;
    context->AsOverlay();
    co_await context->WaitForResult();
}

engine::Task<> BonusCompletePopup::Answer(ResultType result) {
    PlayClick();
    // The overlay stays up until the flow's next screen is ready.
    co_await TransitionManager::ShowOverlay();
    SetResult(result);
    Close();
}

void BonusCompletePopup::BackPressed() {
    SetResult(ResultType::Home);
    Close();
    PlayClick();
}

void DailyPromoPopup::OnCreate() {
    // Copied into both handlers, because the local itself is gone once OnCreate returns.
    auto answer = [this](ResultType result) {
        PlayClick();
        SetResult(result);
        Close();
    };
    if (_tryNowButton) {
        Listen(_tryNowButton->Click.Subscribe([answer] { answer(ResultType::TryNow); }));
    }
    if (_tryLaterButton) {
        Listen(_tryLaterButton->Click.Subscribe([answer] { answer(ResultType::TryLater); }));
    }
}

}  // namespace hm::daily

/*
 * Runs the daily explainer: it sets up one of two variants, pages through the explanation, plays a
 * small counting demonstration and closes with the player's answer. OnDataSetted picks the variant
 * and resets the values that OnOpenStart then writes to the labels. Next starts the demonstration,
 * and Update drives it from there, counting either through CounterAnimator or directly. The
 * buttons that end the popup go through Answer, which records a result before closing.
 */
#include "daily/calendar/daily_bonus_promo_popup.h"

#include <cmath>

#include <fmt/format.h>

#include "ads_analytics/analytics/analytics.h"
#include "daily/daily_popups.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "foundation/lifecycle/loading_screen.h"

namespace hm::daily {

void DailyBonusPromoPopup::OnCreate() {
    if (nextButton) Listen(nextButton->Click.Subscribe([this] { Next(); }));
    if (gotItButton) {
        // A null event means that this answer sends no analytics of its own.
        Listen(gotItButton->Click.Subscribe([this] { Answer(ResultType::Default, nullptr); }));
    }
    if (tryItButton) {
        Listen(tryItButton->Click.Subscribe(
            [this] { Answer(ResultType::TryIt, "daily_info_tryit"); }));
    }
    if (tryAnotherTimeButton) {
        Listen(tryAnotherTimeButton->Click.Subscribe(
            [this] { Answer(ResultType::TryAnotherTime, "daily_info_tryanothertime"); }));
    }
    if (_pagesScrollView) {
        Listen(_pagesScrollView->Scrolling.Subscribe([this](const PageScrollingEventArgs& args) {
            // The dots follow the pager's event rather than the button, so that they also keep up
            // with swipes.
            if (_pageIndicator) _pageIndicator->SetActive(args.Index, true);
        }));
    }
}

void DailyBonusPromoPopup::OnDataSetted(Data data) {
    _itemCount = 0;
    _timer = 0;
    _popupType = data.Type;
    // The invitation has the backdrop and two answers; the other variant has only the single
    // confirming button.
    bool info = _popupType == PopupType::Info;
    if (blackBlocker) blackBlocker->SetActive(info);
    if (gotItButton) gotItButton->GetNode().SetActive(!info);
    if (tryItButton) tryItButton->GetNode().SetActive(info);
    if (tryAnotherTimeButton) tryAnotherTimeButton->GetNode().SetActive(info);
}

void DailyBonusPromoPopup::OnOpenStart() {
    PopupWithResult::OnOpenStart();
    ShowCounter();
    if (timerText) timerText->SetText(TimerText(_timer));
    // Opening leaves the demonstration at rest with a count of 0 and a clock of 00:00 until Next
    // is pressed.
    _animationPlaying = false;
    _animationClock = 0;
    Tasks().Start(TransitionManager::HideOverlay());
    if (_pagesScrollView) _pagesScrollView->MoveToPage(_pagesScrollView->StartingPage, true);
}

void DailyBonusPromoPopup::Next() {
    PlayClick();
    Analytics::SendCustomEvent(_popupType == PopupType::Info ? "daily_info_next"
                                                             : "daily_tutor_next");
    // Each press restarts the clock and the beat, but the count goes on from where it was.
    _timer = DemonstrationSeconds;
    _animationPlaying = true;
    _animationClock = 0;
    if (_pagesScrollView) _pagesScrollView->MoveToPage(_pagesScrollView->CurrentPage() + 1, false);
}

void DailyBonusPromoPopup::Answer(ResultType result, const char* event) {
    PlayClick();
    if (event) Analytics::SendCustomEvent(event);
    // The result is set before Close, so that it is in place when the popup starts to close.
    SetResult(result);
    Close();
}

// Leaves without setting a result, unlike the buttons.
void DailyBonusPromoPopup::BackPressed() {
    Close();
    PlayClick();
}

void DailyBonusPromoPopup::Update() {
    float delta = static_cast<float>(engine::Runtime::Get().GetScheduler().DeltaTime());
    _timer -= delta;
    // At zero the label keeps its last time: the demonstration never shows a negative one.
    if (_timer > 0 && timerText) timerText->SetText(TimerText(_timer));
    if (!_animationPlaying) return;
    // The demonstration: a hand taps a difference every second and a half.
    float before = _animationClock;
    _animationClock += delta;
    constexpr float Beat = 1.5f;
    // Fires on the frame that crosses a multiple of the beat: from 1.49 to 1.51 the floor goes
    // from 0 to 1. A long frame that crosses several beats still adds just one item.
    if (std::floor(_animationClock / Beat) > std::floor(before / Beat)) {
        if (counterAnimator) {
            counterAnimator->AddItem();
        } else {
            // Without an animator the count still rises, only without the punch.
            OnAnimationHandClick();
        }
    }
}

void DailyBonusPromoPopup::StartTimer() {
    _timer = DemonstrationSeconds;
}

void DailyBonusPromoPopup::OnAnimationHandClick() {
    // The count stops at DemonstrationDifferences, although the beats go on.
    if (_itemCount < DemonstrationDifferences) {
        ++_itemCount;
        ShowCounter();
    }
}

void DailyBonusPromoPopup::AddFoundItem() {
    if (_itemCount <= DemonstrationDifferences - 1) {
        ++_itemCount;
        ShowCounter();
    }
}

void DailyBonusPromoPopup::ShowCounter() {
    // The total is part of the text, so a change to DemonstrationDifferences has to be made here
    // too.
    if (counterText) counterText->SetText(fmt::format("{} / 15", _itemCount));
}

void CounterAnimator::AddItem() {
    // At the full count this changes nothing, yet the punch below still plays.
    if (dailyBonusPromoPopup) dailyBonusPromoPopup->AddFoundItem();
    if (uiParticle) {
        // The previous punch is ended first, so that two do not work on the same scale.
        engine::Tweens::Kill(*uiParticle, true);
        engine::Tweens::PunchScale(*uiParticle, {0.4f, 0.4f}, engine::Seconds(0.4));
    }
}

std::string DailyBonusPromoPopup::TimerText(float seconds) {
    // Fractions are cut off, not rounded: 89.9 seconds reads 01:29.
    int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace hm::daily

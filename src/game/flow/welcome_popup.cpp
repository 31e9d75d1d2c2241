/*
 * Leads the player through the welcome pages and closes with true once the last is confirmed.
 * Opening resets the result and the page, and the pager's scrolling event keeps the dots in step.
 * Leaving by the back key keeps the result false.
 */
#include "game/flow/welcome_popup.h"

#include "foundation/lifecycle/loading_screen.h"
#include "game/flow/exit_popup.h"

namespace hm {

void WelcomePopup::OnCreate() {
    if (_buttonContinue)
        Listen(_buttonContinue->Click.Subscribe([this] { ButtonContinueOnClick(); }));
    if (_pagesScrollView)
        Listen(_pagesScrollView->Scrolling.Subscribe(
            [this](PageScrollingEventArgs args) { PagesScrollViewOnScrolling(args); }));
}

void WelcomePopup::OnOpenStart() {
    _result = false;
    if (PageHorizontalScroll* pager = _pagesScrollView.Get())
        pager->MoveToPage(pager->StartingPage, true);
    if (LoadingScreenClock* overlay = TransitionManager::ClockScreen())
        Tasks().Start(overlay->Hide(), "LoadingScreenClock.Hide");
}

engine::Task<> WelcomePopup::PlayOpenAnimation() {
    return ShowAtOnce(GetNode());
}

void WelcomePopup::PagesScrollViewOnScrolling(PageScrollingEventArgs args) {
    if (_pageIndicator) _pageIndicator->SetActive(args.Index, true);
}

void WelcomePopup::ButtonContinueOnClick() {
    PlayButtonClick();
    PageHorizontalScroll* pager = _pagesScrollView.Get();
    // Pages count from zero: with three, pages 0 and 1 move on and page 2 closes. Without a pager
    // the first click closes.
    if (pager && pager->CurrentPage() + 1 != pager->Count()) {
        pager->MoveToPage(pager->CurrentPage() + 1, false);
        return;
    }
    _result = true;
    Close();
}

void WelcomePopup::BackPressed() {
    Close();
    PlayButtonClick();
}

}  // namespace hm

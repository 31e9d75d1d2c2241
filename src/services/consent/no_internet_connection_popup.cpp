/*
 * Shows and hides the no-internet window with two animations side by side, and completes the
 * showing when the awaited hide tween ends. Show replaces the completion, so a wait has to start
 * after it.
 */
#include "services/consent/no_internet_connection_popup.h"

#include "foundation/util/tasks_utils.h"

namespace hm {

void NoInternetConnectionPopup::Show() {
    CompletionSource = engine::Completion<>();
    TasksUtils::Forget(Showing(), Tasks());
}

engine::Task<> NoInternetConnectionPopup::Showing() {
    TasksUtils::Forget(DoFadeShow(0), Tasks());
    co_await ShowWithTweenEasy(0);
}

void NoInternetConnectionPopup::Hide() {
    TasksUtils::Forget(Hiding(), Tasks());
}

engine::Task<> NoInternetConnectionPopup::Hiding() {
    // Taps stop before the animation starts, so a second one cannot begin another hide.
    UnSubscribe();
    TasksUtils::Forget(DoFadeHide(), Tasks());
    co_await HideWithTweenEasy();
    CompletionSource.TrySetResult();
}

void NoInternetConnectionPopup::Subscribe() {
    UnSubscribe();
    if (tryAgainButton)
        _tryAgain = tryAgainButton->Click.Subscribe([this] { TryButton_OnClick(); });
}

void NoInternetConnectionPopup::UnSubscribe() {
    _tryAgain.Unsubscribe();
}

}  // namespace hm

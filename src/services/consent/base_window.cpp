/*
 * Shows and hides a window by scaling or fading it, and lets a caller wait until it is closed. The
 * show methods set the small or transparent starting look before they activate the node, and the
 * hide methods deactivate it only after their tween.
 */
#include "services/consent/base_window.h"

#include "engine/async/scheduler.h"
#include "engine/tween/tweens.h"

namespace hm {

engine::Task<> BaseWindow::WaitToClose() {
    // A copy is awaited, so the wait does not refer to a member of a window that may be gone by
    // then.
    engine::Completion<> closed = CompletionSource;
    co_await closed;
}

void BaseWindow::SetVisible(bool visible) {
    GetNode().SetActive(visible);
}

engine::Task<> BaseWindow::ShowWithTweenEasy(float delayAfterEnable) {
    GetNode().Transform().SetLocalScale({0.5f, 0.5f});
    co_await engine::EndOfFrame();
    SetVisible(true);
    co_await engine::Delay(engine::Seconds(delayAfterEnable));
    co_await engine::Tweens::Scale(GetNode(), 1.f, engine::Seconds(duration))
        .SetEase(animationStyle);
}

engine::Task<> BaseWindow::HideWithTweenEasy() {
    // Takes half the show time: a duration of 0.4 hides in 0.2 seconds, ending at the 0.5 scale
    // from which ShowWithTweenEasy starts.
    co_await engine::Tweens::Scale(GetNode(), 0.5f, engine::Seconds(duration / 2))
        .SetEase(animationStyle);
    SetVisible(false);
}

engine::Task<> BaseWindow::DoFadeShow(float delayAfterEnable) {
    if (!canvasGroup) co_return;
    canvasGroup->SetAlpha(0);
    co_await engine::EndOfFrame();
    SetVisible(true);
    co_await engine::Delay(engine::Seconds(delayAfterEnable));
    // Tested again because canvasGroup may have become empty during the two waits above.
    if (canvasGroup)
        co_await engine::Tweens::Fade(*canvasGroup, 1, engine::Seconds(duration))
            .SetEase(animationStyle);
}

engine::Task<> BaseWindow::DoFadeHide() {
    if (canvasGroup)
        co_await engine::Tweens::Fade(*canvasGroup, 0, engine::Seconds(duration / 2))
            .SetEase(animationStyle);
    SetVisible(false);
}

engine::Task<> ConsentWindow::WaitToClose() {
    // Nobody can answer a window that is gone; a frame's wait keeps a caller that asks again
    // from spinning.
    if (!_window) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await _window->WaitToClose();
}

}  // namespace hm

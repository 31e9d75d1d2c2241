/*
 * Connects the optional close button to the virtual BackPressed, so a popup's own override is
 * honoured, and supplies the default scaling animations.
 */
#include "ui/views/popup.h"

namespace hm {

using namespace std::chrono_literals;

void Popup<>::Awake() {
    if (auto* source = dynamic_cast<IClickSource*>(ButtonClose.Get()))
        Listen(source->ClickEvent().Subscribe([this] { BackPressed(); }));
}

engine::Task<> Popup<>::PlayOpenAnimation() {
    // Starts from zero so the tween has a range to grow through even when the popup stands at full
    // size.
    GetNode().Transform().SetLocalScale({0, 0});
    co_await engine::Tweens::Scale(GetNode(), 1, 0.3s).SetEase(engine::Ease::OutBack);
}

engine::Task<> Popup<>::PlayCloseAnimation() {
    co_await engine::Tweens::Scale(GetNode(), 0, 0.3s).SetEase(engine::Ease::InBack);
}

}  // namespace hm

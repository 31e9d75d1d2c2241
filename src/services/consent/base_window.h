#pragma once

// A window of the consent scene: hidden until shown, it fades and scales in and out with the
// same easing, and each showing has its own completion, finished by the hide that answers it.
// Input is listened to only while the window's object is active.

#include <memory>

#include "engine/async/completion.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "services/consent/scene_controller.h"

namespace hm {

class BaseWindow : public engine::ComponentBase<BaseWindow> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ease animationStyle = engine::Ease::OutQuart;
    float duration = 0.5f;  // seconds; hiding takes half of it

    // Start their work and return at once.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The latest showing's end.
    engine::Task<> WaitToClose();
    void SetVisible(bool visible);

    engine::Task<> ShowWithTweenEasy(float delayAfterEnable);
    engine::Task<> HideWithTweenEasy();
    engine::Task<> DoFadeShow(float delayAfterEnable);
    engine::Task<> DoFadeHide();

protected:
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { UnSubscribe(); }

    engine::Completion<> CompletionSource;
};

// The scene controller's view of a window, by a checked handle: a window gone with its scene
// is shown no more.
class ConsentWindow : public IConsentWindow {
public:
    explicit ConsentWindow(BaseWindow& window) : _window(&window) {}
    void Show() override {
        if (_window) _window->Show();
    }
    engine::Task<> WaitToClose() override;

private:
    engine::Ref<BaseWindow> _window;
};

}  // namespace hm

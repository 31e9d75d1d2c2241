#pragma once

// UIButton is the game's button: a toolkit button whose click is handled at most once per frame
// across all buttons (a second tap in the same frame, on any button, is dropped), with a light
// haptic pulse. It plays no sound: the screen that listens plays the click.

#include "engine/ui/controls/button.h"
#include "ui/views/popup.h"

namespace hm {

class UIButton : public engine::ComponentBase<UIButton, engine::Button>, public IClickSource {
public:
    engine::Event<> Click;
    static engine::Event<>& StaticClick();

    bool Pressed() const { return IsPressed(); }
    // Shows or hides the button, then a frame later has the parent's layout close the gap.
    void SetActive(bool isActive);
    virtual void OnClick();

    engine::Event<>& ClickEvent() override { return Click; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace hm

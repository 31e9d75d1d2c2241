#pragma once

// UIToggle is the game's on/off switch: a tap flips it, unless it is not interactable. It keeps
// its state only in memory; the screen that owns it sets the state on opening and stores what
// the player changed. AnimatedToggle slides a handle and recolours a background to show the
// state, and ignores taps while it moves.

#include "engine/tween/tween.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace hm {

class UIToggle : public engine::ComponentBase<UIToggle>, public engine::IPointerClickHandler {
public:
    engine::Event<bool> Changed;
    bool Interactable = true;

    bool IsOn() const { return _isOn; }
    // Acts only on a change: the hook first, then Changed.
    void SetIsOn(bool isOn);

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    virtual void OnChanged() {}

    bool _isOn = false;
};

class AnimatedToggle final : public engine::ComponentBase<AnimatedToggle, UIToggle> {
public:
    static constexpr engine::Seconds kDuration{0.2};

    engine::Ref<engine::Graphic> _targetGraphic;
    engine::Ref<engine::Node> _handle;
    engine::Color _inactiveColor = engine::Color::White();
    engine::Color _activeColor = engine::Color::White();

    float Distance() const { return _distance; }

protected:
    void Awake() override;
    void OnChanged() override;

private:
    float _distance = 0;
    bool _restoreInteractable = true;
    engine::Sequence _animation;
};

}  // namespace hm

#pragma once

// Toggle is a stand-alone knob switch: a tap flips it, the knob slides to its side and the
// background takes the state's colour. Unlike UIToggle it has no interactable flag.

#include "engine/tween/tween.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace hm {

class Toggle : public engine::ComponentBase<Toggle>, public engine::IPointerClickHandler {
public:
    static constexpr engine::Seconds kKnobDuration{0.25};
    static constexpr engine::Seconds kColorDuration{0.2};

    engine::Ref<engine::Node> knob;
    engine::Color inactiveColor = engine::Color::White();
    engine::Color activeColor = engine::Color::White();
    bool state = false;

    engine::Event<bool> OnValueChanged;

    // How far the knob sits from the middle: a fifth of the switch's width.
    float ToggleDistance() const;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Graphic> _bg;
};

}  // namespace hm

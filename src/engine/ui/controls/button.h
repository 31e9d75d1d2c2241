#pragma once

// Button raises Click when it is clicked by the primary pointer (pressed and released over it
// without a drag taking over) or submitted, while it is interactable.

#include "engine/async/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public ComponentBase<Button, Selectable>, public IPointerClickHandler {
public:
    Button() { SetPressedScale(0.95f); }

    Event<> Click;

    void OnPointerClick(PointerEventData& data) override;
    // Activates the button as a click would, for a key or a caller standing in for the player.
    void Submit();
};

}  // namespace engine

#pragma once

// Toggle is an on/off control: a click flips it and raises ValueChanged, and its graphic (the
// check mark) is shown only while it is on.

#include "engine/async/event.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class Toggle : public ComponentBase<Toggle, Selectable>, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    Event<bool> ValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void Submit();

protected:
    void OnEnable() override;

private:
    void ShowMark();

    bool _isOn = false;
    Ref<Graphic> _graphic;
};

}  // namespace engine

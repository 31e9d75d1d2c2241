#pragma once

// SettingsToggle is the labelled switch of a settings list (music, sound, vibration): it follows
// its UIToggle, showing one text and one picture for on and another for off, and passes each
// change on. It has no way to be set from code: the switch under it is.

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/controls/ui_toggle.h"

namespace hm {

class SettingsToggle : public engine::ComponentBase<SettingsToggle> {
public:
    engine::Event<bool> ValueChanged;

    std::string _textOn, _textOff;
    engine::Ref<engine::Text> _label;
    std::shared_ptr<engine::Sprite> _enabledSprite, _disabledSprite;
    engine::Ref<engine::Image> _image;
    engine::Ref<UIToggle> _toggle;

protected:
    void Awake() override;

private:
    void OnToggleChanged(bool isOn);
};

}  // namespace hm

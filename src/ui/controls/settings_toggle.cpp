/*
 * Repaints the label and picture on each change of the switch, then raises ValueChanged; nothing
 * is painted before the first change.
 */
#include "ui/controls/settings_toggle.h"

namespace hm {

void SettingsToggle::Awake() {
    if (_toggle) Listen(_toggle->Changed.Subscribe([this](bool isOn) { OnToggleChanged(isOn); }));
}

void SettingsToggle::OnToggleChanged(bool isOn) {
    if (_label) _label->SetText(isOn ? _textOn : _textOff);
    if (_image) _image->SetSprite(isOn ? _enabledSprite : _disabledSprite);
    ValueChanged.Raise(isOn);
}

}  // namespace hm

/*
 * Binds the setting kinds to the device preferences: the constructors make sure that the key
 * exists and load the value, and HandleValue decides whether a write counts as a change.
 * HandleValue leaves _value alone; SetValue assigns it after a true answer and then notifies, so
 * the stored kinds reach the store before an observer runs.
 */
#include "foundation/records/setting.h"

#include <cmath>

#include "foundation/records/device_preferences.h"

namespace hm {

BoolSetting::BoolSetting(std::string key, bool defaultValue) : Setting(std::move(key)) {
    engine::Preferences& store = DevicePreferences::Store();
    if (!store.HasKey(Key())) store.SetInt(Key(), defaultValue ? 1 : 0);
    _value = store.GetInt(Key(), 0) == 1;
}

bool BoolSetting::HandleValue(bool value) {
    if (value == _value) return false;
    DevicePreferences::Store().SetInt(Key(), value ? 1 : 0);
    return true;
}

FloatSetting::FloatSetting(std::string key, float defaultValue) : Setting(std::move(key)) {
    engine::Preferences& store = DevicePreferences::Store();
    if (!store.HasKey(Key())) store.SetFloat(Key(), defaultValue);
    _value = store.GetFloat(Key(), 0);
}

bool FloatSetting::HandleValue(float value) {
    // Compared with the last accepted value, so small steps add up: from 0.5, 0.50006 is ignored,
    // but 0.50012 is then accepted.
    if (std::abs(_value - value) < 0.0001f) return false;
    DevicePreferences::Store().SetFloat(Key(), value);
    return true;
}

IntSetting::IntSetting(std::string key, int defaultValue) : Setting(std::move(key)) {
    engine::Preferences& store = DevicePreferences::Store();
    if (!store.HasKey(Key())) store.SetInt(Key(), defaultValue);
    _value = store.GetInt(Key(), 0);
}

bool IntSetting::HandleValue(int value) {
    if (value == _value) return false;
    DevicePreferences::Store().SetInt(Key(), value);
    return true;
}

DummyBoolSettings::DummyBoolSettings(std::string key, bool defaultValue)
    : BoolSetting(std::move(key), defaultValue) {
    // The base constructor has loaded the stored value, which is replaced here: a stored 1 still
    // starts as false when that is the default.
    _value = defaultValue;
}

bool DummyBoolSettings::HandleValue(bool value) {
    return value != _value;
}

}  // namespace hm

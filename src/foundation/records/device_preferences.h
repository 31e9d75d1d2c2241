#pragma once

#include <filesystem>

#include "engine/io/preferences.h"

namespace hm {

// The running application's key-value preference store, one file in the data folder. Every
// stored setting and cached preference of the game goes through it.
class DevicePreferences {
public:
    static constexpr const char* FileName = "Preferences.json";

    static engine::Preferences& Store();
};

}  // namespace hm

#pragma once

#include <string_view>

#include "engine/io/record_fields.h"

namespace hm {

// The device settings record, stored in "AppData.json" (a binary record file like every other;
// the name is historical): whether a lobby has been shown yet, and the music, sound and
// vibration switches. A fresh record takes the switches from the progress record, where they
// lived before.
struct AppData {
    bool isFirstStart = true;
    bool IsMusic = false;
    bool IsSound = false;
    bool IsVibro = false;
    bool IsInstallReffererInited = false;

    static constexpr std::string_view TypeName = "AppData";
    static constexpr auto Fields = engine::Fields(
        engine::Field("isFirstStart", &AppData::isFirstStart),
        engine::Field("IsMusic", &AppData::IsMusic), engine::Field("IsSound", &AppData::IsSound),
        engine::Field("IsVibro", &AppData::IsVibro),
        engine::Field("IsInstallReffererInited", &AppData::IsInstallReffererInited));
};

}  // namespace hm

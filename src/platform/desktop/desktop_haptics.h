#pragma once

// A desktop has no haptics: its device plays nothing and only counts the pulses it was asked
// for, by kind, so that tests and the log can tell that a pulse was sent.

#include <array>

#include "platform/haptics.h"

namespace hm::desktop {

class DesktopHaptics : public platform::IHapticsDevice {
public:
    bool Play(platform::HapticType type) override;
    bool IsPending(platform::HapticType) const override { return false; }
    int Played(platform::HapticType type) const { return _played[Index(type)]; }

private:
    static std::size_t Index(platform::HapticType type) { return static_cast<std::size_t>(type); }
    std::array<int, 3> _played{};
};

}  // namespace hm::desktop

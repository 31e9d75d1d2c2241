#pragma once

// Haptic feedback: one pulse of a kind, never a plain vibration instead. Nothing plays while the
// game's haptics switch is off, or while a pulse of the same kind is still pending. A device
// without haptics serves the interface with a back end that does nothing.

#include <memory>

namespace hm::platform {

enum class HapticType { LightImpact, MediumImpact, Warning };

class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    // Answers whether a pulse was started; the device reports when it has ended.
    virtual bool Play(HapticType type) = 0;
    virtual bool IsPending(HapticType type) const = 0;
};

class Haptics {
public:
    static void Pulse(HapticType type);
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void SetDevice(std::shared_ptr<IHapticsDevice> device);
    // Pulses played so far, for tests and the desktop's log.
    static int PlayedCount();
};

}  // namespace hm::platform

/*
 * Passes pulses to the installed device and counts those it started. The switch, the device and
 * the count are kept as state of the running Runtime, so the static methods need one to exist.
 */
#include "platform/haptics.h"

#include "engine/runtime/runtime.h"

namespace hm::platform {

namespace {
struct HapticsState {
    std::shared_ptr<IHapticsDevice> device;
    bool enabled = true;
    int played = 0;
};
HapticsState& State() {
    return engine::Runtime::Get().State<HapticsState>();
}
}  // namespace

void Haptics::Pulse(HapticType type) {
    HapticsState& state = State();
    // The device is asked about a pending pulse only when the switch is on and a device is set.
    // Pulses dropped here, or refused by Play, are not counted.
    if (!state.enabled || !state.device || state.device->IsPending(type)) return;
    if (state.device->Play(type)) ++state.played;
}

bool Haptics::Enabled() {
    return State().enabled;
}
void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
void Haptics::SetDevice(std::shared_ptr<IHapticsDevice> device) {
    State().device = std::move(device);
}
int Haptics::PlayedCount() {
    return State().played;
}

}  // namespace hm::platform

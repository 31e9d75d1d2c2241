/*
 * Counts each requested pulse by its type and reports it as played.
 */
#include "platform/desktop/desktop_haptics.h"

namespace hm::desktop {

bool DesktopHaptics::Play(platform::HapticType type) {
    ++_played[Index(type)];
    return true;
}

}  // namespace hm::desktop

#pragma once

// Puts the desktop's stand-ins in place of the phone's services: the native dialog class, the
// review service, the link opener and the haptics device. Run once at start-up, before the
// native UI service is installed.

namespace hm::desktop {

void InstallDesktopPlatform();

}  // namespace hm::desktop

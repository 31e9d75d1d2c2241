#pragma once

#include "engine/runtime/runtime.h"

namespace hm {

// What the game's screens and popups expect of a running application beyond the frame itself:
// pointer events, tweens, and the application's main-thread, back-key and root hooks, installed
// as the game's start-up installs them.
void InstallScreenServices(engine::Runtime& runtime);

}  // namespace hm

#pragma once

// The back key (Escape on a desktop), seen twice per press. On the press the top popup closes
// and, once it has, AppRoot raises BackPressed with the note that this press closed a popup;
// with no popup open it raises BackPressed at once. On the release, BackManager closes the next
// popup only while the popup service is still busy opening or closing one. Neither acts while
// anything on the popup layer blocks the back key (the loading overlay, a chest, a tutorial).

#include "engine/async/event.h"

namespace hm {

class BackManager {
public:
    // Attaches both handlers; once, before the first scene.
    static void Init();
    static engine::Event<>& BackPressed();
};

// Reopens "Loading" when the game comes back to the foreground a day or more after it started.
class AppObserver {
public:
    static void Start();
    // Stores the current time again; the game does not call it.
    static void Init();
};

}  // namespace hm

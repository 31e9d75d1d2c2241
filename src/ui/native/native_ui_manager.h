#pragma once

// NativeUIManager is the game's way to the system's own user interface: a message dialog and the
// store's review prompt, over the native UI service that the platform installs once at start.
// The service in force is the one that really shows them (AndroidNativeUI, whose bridge a
// desktop serves with stand-ins); DummyNativeUI only logs.

#include <memory>
#include <string>

#include "ui/native/native_ui.h"

namespace hm {

class NativeUIManager {
public:
    // Installs the native UI service; run once right after the first scene has loaded.
    static void Init();
    // For a platform or a test that brings its own service.
    static void Init(std::shared_ptr<INativeUI> nativeUI);
    static INativeUI* Current();

    static void ShowDialog(const std::string& title, const std::string& message);
    static engine::Task<bool> ShowRate();
};

}  // namespace hm

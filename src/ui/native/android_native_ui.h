#pragma once

// The native UI of a phone: the dialog is the platform class's own, reached through the
// platform bridge by its class name, and the review prompt is the store's in-app review flow.
// On a desktop the same bridge is served by stand-ins drawn on the system layer.

#include <memory>

#include "platform/native_ui.h"
#include "ui/native/native_ui.h"

namespace hm {

class AndroidNativeUI : public INativeUI {
public:
    static constexpr const char* CLASS_NAME = "com.example.androidplugin.NativeAndroidUI";

    void ShowDialog(const std::string& title, const std::string& message) override;
    engine::Task<bool> ShowRate() override;
    engine::Task<bool> RequestReview();

private:
    // Looked up on first use and kept: the class does not come and go while the game runs.
    std::shared_ptr<platform::INativeDialogClass> JavaClass();

    std::shared_ptr<platform::INativeDialogClass> _javaClass;
    bool _lookedUp = false;
};

}  // namespace hm

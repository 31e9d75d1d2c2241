#pragma once

// The desktop's stand-in for the platform's dialog class: the message in a system dialog of the
// kit, with the one button whose caption the caller names (a string-table key, such as "ok").

#include "platform/desktop/system_dialog.h"
#include "platform/native_ui.h"

namespace hm::desktop {

class DesktopNativeDialog : public platform::INativeDialogClass {
public:
    void ShowDialog(const std::string& title, const std::string& message,
                    const std::string& button) override;
};

}  // namespace hm::desktop

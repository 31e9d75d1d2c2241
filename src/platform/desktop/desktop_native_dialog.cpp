/*
 * Shows the message through SystemDialog with one secondary button, and returns without waiting
 * for the player to close it.
 */
#include "platform/desktop/desktop_native_dialog.h"

namespace hm::desktop {

void DesktopNativeDialog::ShowDialog(const std::string& title, const std::string& message,
                                     const std::string& button) {
    SystemDialog::Show({.title = title,
                        .message = message,
                        .buttons = {{.label = button, .role = look::ButtonRole::Secondary}}});
}

}  // namespace hm::desktop

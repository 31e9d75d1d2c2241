/*
 * Writes a dialog's title and message to the info log instead of showing them.
 */
#include "ui/native/native_ui.h"

#include "engine/log/log.h"

namespace hm {

void DummyNativeUI::ShowDialog(const std::string& title, const std::string& message) {
    engine::Log::Info("Show dialog, title: {}, message: {}", title, message);
}

}  // namespace hm

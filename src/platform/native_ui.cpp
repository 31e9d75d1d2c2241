/*
 * Keeps a registry of dialog classes by name as state of the running Runtime; what is registered
 * there is what a lookup finds.
 */
#include "platform/native_ui.h"

#include <map>

#include "engine/runtime/runtime.h"

namespace hm::platform {

namespace {
struct Classes {
    // std::less<> lets find take a string_view without building a string for it.
    std::map<std::string, std::shared_ptr<INativeDialogClass>, std::less<>> dialogs;
};
Classes& State() {
    return engine::Runtime::Get().State<Classes>();
}
}  // namespace

std::shared_ptr<INativeDialogClass> NativeClasses::FindDialogClass(std::string_view name) {
    auto& dialogs = State().dialogs;
    auto found = dialogs.find(name);
    return found == dialogs.end() ? nullptr : found->second;
}

void NativeClasses::RegisterDialogClass(std::string name,
                                        std::shared_ptr<INativeDialogClass> type) {
    // Registering a name again replaces the class held under it.
    State().dialogs[std::move(name)] = std::move(type);
}

}  // namespace hm::platform

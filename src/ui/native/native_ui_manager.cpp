#include "ui/native/native_ui_manager.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "ui/native/android_native_ui.h"

namespace hm {

namespace {
struct NativeUIState {
    std::shared_ptr<INativeUI> nativeUI;
};
std::shared_ptr<INativeUI>& Installed() {
    return engine::Runtime::Get().State<NativeUIState>().nativeUI;
}
}  // namespace

void NativeUIManager::Init() {
    // The service that shows the dialog is the one in force: players must read why no video
    // came, and the review prompt must reach the store.
    Init(std::make_shared<AndroidNativeUI>());
}

void NativeUIManager::Init(std::shared_ptr<INativeUI> nativeUI) {
    Installed() = std::move(nativeUI);
}

INativeUI* NativeUIManager::Current() {
    return Installed().get();
}

void NativeUIManager::ShowDialog(const std::string& title, const std::string& message) {
    if (INativeUI* nativeUI = Current()) {
        nativeUI->ShowDialog(title, message);
    } else {
        engine::Log::Warning("[NativeUI] No native UI installed; dialog not shown: {}", title);
    }
}

engine::Task<bool> NativeUIManager::ShowRate() {
    // Kept alive by this call, should the service be replaced meanwhile.
    std::shared_ptr<INativeUI> nativeUI = Installed();
    if (!nativeUI) {
        engine::Log::Warning("[NativeUI] No native UI installed; no review prompt");
        co_return false;
    }
    co_return co_await nativeUI->ShowRate();
}

}  // namespace hm

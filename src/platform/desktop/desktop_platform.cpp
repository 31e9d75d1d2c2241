/*
 * Hands shared instances to the dialog, link and haptics registries, but gives the review service
 * a factory, so each client it makes counts its own requests. The dialog is registered under an
 * Android class name and is found by that name.
 */
#include "platform/desktop/desktop_platform.h"

#include <memory>

#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/desktop_native_dialog.h"
#include "platform/desktop/desktop_review.h"
#include "platform/desktop/desktop_url_opener.h"

namespace hm::desktop {

void InstallDesktopPlatform() {
    platform::NativeClasses::RegisterDialogClass("com.example.androidplugin.NativeAndroidUI",
                                                 std::make_shared<DesktopNativeDialog>());
    platform::ReviewService::SetClientFactory([] { return std::make_shared<DesktopReview>(); });
    platform::UrlOpener::Set(std::make_shared<DesktopUrlOpener>());
    platform::Haptics::SetDevice(std::make_shared<DesktopHaptics>());
}

}  // namespace hm::desktop

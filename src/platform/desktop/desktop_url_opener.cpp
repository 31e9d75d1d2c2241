/*
 * Refuses addresses that are neither web nor mail; for others the host's result is returned.
 */
#include "platform/desktop/desktop_url_opener.h"

#include "engine/runtime/runtime.h"

namespace hm::desktop {

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!platform::UrlOpener::IsWebOrMail(url)) return false;
    return engine::Runtime::Get().GetHost().OpenUrl(url);
}

}  // namespace hm::desktop

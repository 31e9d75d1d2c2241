#pragma once

// The desktop's link opener: the host's, which hands web and mail addresses to the system's
// opener without a shell.

#include "platform/url_opener.h"

namespace hm::desktop {

class DesktopUrlOpener : public platform::IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace hm::desktop

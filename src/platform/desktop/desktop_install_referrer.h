#pragma once

// A desktop install comes from no store: the answer, a moment later, is that there is none.

#include "platform/install_referrer.h"

namespace hm {

class DesktopInstallReferrer : public IInstallReferrerClient {
public:
    void GetInstallReferrerInfo(std::function<void(InstallReferrerDetails)> done) override;
};

}  // namespace hm

#pragma once

// The desktop's consent form, a system dialog above everything: what the ads may use, and two
// answers, to agree to ads chosen for the player or to decline. Either answer closes it and the
// game goes on; a tap beside it declines. It serves DesktopConsentService as its presenter.

#include "engine/async/task.h"

namespace hm {

class DrawnConsentForm {
public:
    // Answers whether the player agreed.
    static engine::Task<bool> Present();
};

}  // namespace hm

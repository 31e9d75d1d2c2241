#pragma once

// Asks the store how the game was installed and writes what it says to the log. Nothing in the
// game starts it.

#include "engine/async/task.h"
#include "platform/install_referrer.h"

namespace hm {

class PlayInstallReferrerManager {
public:
    // Answers true once the store has answered, whatever it said.
    static engine::Task<bool> Init(IInstallReferrerClient* client);
};

}  // namespace hm

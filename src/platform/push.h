#pragma once

#include <string>

#include "engine/async/event.h"

namespace hm {

// The push-messaging service: a new registration token, and messages that arrive while the game
// runs. Raised on the main thread.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    virtual engine::Event<std::string>& TokenReceived() = 0;
    virtual engine::Event<std::string>& MessageReceived() = 0;
};

}  // namespace hm

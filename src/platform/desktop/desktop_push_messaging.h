#pragma once

#include "platform/push.h"

namespace hm {

// A desktop has no push service: nothing is ever received.
class DesktopPushMessaging : public IPushMessaging {
public:
    engine::Event<std::string>& TokenReceived() override { return _token; }
    engine::Event<std::string>& MessageReceived() override { return _message; }

private:
    engine::Event<std::string> _token;
    engine::Event<std::string> _message;
};

}  // namespace hm

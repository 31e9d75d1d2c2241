#pragma once

// A device whose facts a test sets: reachability, free space and language.

#include "platform/device.h"

namespace hm::platform {

class FakeDevice : public IDevice {
public:
    bool reachable = true;
    std::optional<std::uint64_t> freeSpace = 1ull << 34;
    std::string language = "en";

    bool InternetReachable() const override { return reachable; }
    std::optional<std::uint64_t> FreeSpace() const override { return freeSpace; }
    std::string SystemLanguage() const override { return language; }
};

}  // namespace hm::platform

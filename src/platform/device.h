#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hm::platform {

// What the device tells about itself and its connection. Answers at once: whatever it needs to
// find out, it finds out beforehand, off the main thread.
class IDevice {
public:
    virtual ~IDevice() = default;

    // Whether the internet can be reached as far as the platform knows. Code that would send
    // something sends nothing while this is false.
    virtual bool InternetReachable() const = 0;
    // Bytes free on the volume of the temporary cache folder; none when the system gives no
    // figure, which is not the same as a full disk.
    virtual std::optional<std::uint64_t> FreeSpace() const = 0;
    // The interface language as a lower-case ISO 639-1 code, such as "en", "ja" or "ko".
    virtual std::string SystemLanguage() const = 0;
};

}  // namespace hm::platform

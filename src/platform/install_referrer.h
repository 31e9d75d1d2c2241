#pragma once

// The store's record of how the game was installed: the referrer text, when the referring click
// and the install happened, and the version installed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hm {

struct InstallReferrerDetails {
    // Set when the store could not answer.
    std::optional<std::string> errorMessage;
    std::optional<int> responseCode;
    std::optional<std::string> installReferrer;
    std::optional<std::int64_t> referrerClickTimestampSeconds;
    std::optional<std::int64_t> installBeginTimestampSeconds;
    std::optional<std::int64_t> referrerClickTimestampServerSeconds;
    std::optional<std::int64_t> installBeginTimestampServerSeconds;
    std::optional<std::string> installVersion;
    std::optional<bool> instantApp;
    bool failed = false;
};

class IInstallReferrerClient {
public:
    virtual ~IInstallReferrerClient() = default;
    // Calls back once, on any thread.
    virtual void GetInstallReferrerInfo(std::function<void(InstallReferrerDetails)> done) = 0;
};

}  // namespace hm

#pragma once

// What the ads and the analytics need to know about the device and the build they run on. The
// platform layer fills it (a phone port from its system, the desktop from the host and the
// build); code above only reads it.

#include <string>

namespace hm {

// The kind of system the game runs on: the two phone systems get header bidding and their own
// user agents, every other system the neutral ones.
enum class RuntimePlatform { Android, IPhone, Other };

struct AppFacts {
    RuntimePlatform platform = RuntimePlatform::Other;
    std::string applicationId = "com.harrowmere.game";
    std::string version = "1.0.0";
    bool developmentBuild = false;
    // The system's own description, such as "Android OS 13 / API-33".
    std::string operatingSystem;
    std::string deviceModel;
    // A stable identifier of this device for this vendor.
    std::string deviceId;
    // The current culture ("en-US") and the two-letter codes of its language and region.
    std::string cultureName = "en-US";
    std::string languageCode = "en";
    std::string regionCode = "US";
    int screenWidth = 1080;   // pixels
    int screenHeight = 1920;  // pixels
    float screenDpi = 160;
};

inline bool IsMobile(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
}

}  // namespace hm

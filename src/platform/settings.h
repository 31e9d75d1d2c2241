#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace hm::platform {

// The game's settings file: where every outside service lives. The program reads it once at
// start and every service takes its addresses from here, so a deployment changes hosts without
// a new build. Left empty, an address means the game talks to nothing there.
struct Settings {
    // Base address of the content server's objects; ends with "/".
    std::string contentHost;
    std::string remoteConfigUrl;
    std::string analyticsUrl;
    // Never logged or shown.
    std::string analyticsToken;
    // Reachability probes, by interface language where a deployment has several.
    std::string probeUrl;
    std::string probeUrlFa;
    std::string probeUrlZh;
    // The publisher's site, under which the terms and privacy pages are.
    std::string siteUrl;
    // The store pages of the game: the Android one, the platform this build is for, and the
    // iOS one.
    std::string storeUrl;
    std::string iosStoreUrl;
    std::string cloudFolder;
    // The secrets of the game's text ciphers, never logged or shown: the key-derivation salt
    // (13 bytes, as 26 hexadecimal digits), the pass phrase (16 characters or more) and the
    // vector (16 characters). None is built in; without them the ciphers refuse to work.
    std::string protectionSalt;
    std::string protectionPassPhrase;
    std::string protectionVector;
    // Certificates to trust in place of the system's, for a test host with its own.
    std::optional<std::filesystem::path> caFile;

    // Reads a JSON object of these keys. Unknown keys are ignored, so that newer settings files
    // still start older builds; an address that is not HTTPS (plain HTTP to this machine aside)
    // is refused, since content and configuration decide what the game runs.
    static engine::Result<Settings> Parse(std::string_view json);
    static engine::Result<Settings> Load(const std::filesystem::path& file);
};

// True for an absolute https address, or an http one to this machine.
bool IsAcceptedAddress(std::string_view url);

}  // namespace hm::platform

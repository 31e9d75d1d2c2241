/*
 * Collects the facts about this machine and build into one AppFacts value. DesktopAppFacts is the
 * entry point and calls the helpers in turn; an unknown system name, region or language is
 * replaced by a fixed value, so the caller has no failure to handle. The device identifier is the
 * one fact that is written back: the first call stores it in the preferences and later calls read
 * it from there.
 */
#include "platform/desktop/desktop_app_facts.h"

#include <cctype>
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

namespace hm {
namespace {

std::string OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Desktop";
    return fmt::format("{} {}", names.sysname, names.release);
}

// "de_DE.UTF-8" gives "DE"; a locale without a region gives none.
std::string RegionOfLocale() {
    // The first variable that is set and not empty decides, even if it names no region: LC_ALL=C
    // beside LANG=de_DE gives none.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        auto underscore = locale.find('_');
        // Two characters must follow the underscore. In "de_DE" it stands at 2, and 2 + 3 equals
        // the size 5, which passes; "de_D" has size 4 and gives none.
        if (underscore == std::string::npos || underscore + 3 > locale.size()) return {};
        std::string region = locale.substr(underscore + 1, 2);
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (std::isalpha(static_cast<unsigned char>(region[0])) &&
            std::isalpha(static_cast<unsigned char>(region[1])))
            return region;
        return {};
    }
    return {};
}

std::string DeviceId(engine::Host& host, engine::Preferences& preferences) {
    std::string stored = preferences.GetString(DeviceIdKey, "");
    if (!stored.empty()) return stored;
    std::mt19937_64 random(host.RandomSeed());
    // Each draw is padded to 16 hex digits, so the identifier has 32 characters even when a draw
    // is small.
    std::string made = fmt::format("{:016x}{:016x}", random(), random());
    preferences.SetString(DeviceIdKey, made);
    [[maybe_unused]] auto saved = preferences.Save();
    return made;
}

}  // namespace

AppFacts DesktopAppFacts(engine::Host& host, engine::Preferences& preferences,
                         const std::string& language) {
    AppFacts facts;
    facts.platform = RuntimePlatform::Other;
#ifdef NDEBUG
    facts.developmentBuild = false;
#else
    facts.developmentBuild = true;
#endif
    facts.operatingSystem = OperatingSystem();
    facts.deviceModel = "Desktop";
    facts.deviceId = DeviceId(host, preferences);
    facts.languageCode = language.empty() ? "en" : language;
    std::string region = RegionOfLocale();
    facts.regionCode = region.empty() ? "US" : region;
    // Language "de" with region "AT" gives "de-AT"; with neither known it is "en-US".
    facts.cultureName = facts.languageCode + "-" + facts.regionCode;
    engine::ScreenInfo screen = host.Screen();
    facts.screenWidth = screen.width;
    facts.screenHeight = screen.height;
    facts.screenDpi = screen.dpi;
    return facts;
}

}  // namespace hm

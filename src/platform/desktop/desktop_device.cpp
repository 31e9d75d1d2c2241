/*
 * Answers for the desktop's language, its free space and whether the network can be reached. The
 * constructor settles the language first, because the probe address is chosen by it, and neither
 * changes afterwards. Start runs Loop, which alternates Probe with a pause; each probe leaves its
 * result in two flags that the getters read without waiting.
 */
#include "platform/desktop/desktop_device.h"

#include <cctype>
#include <cstdlib>

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/net/http_fetch.h"

namespace hm::platform {

DesktopDevice::DesktopDevice(Settings settings, std::filesystem::path cacheFolder,
                             std::string language)
    : _settings(std::move(settings)), _cacheFolder(std::move(cacheFolder)) {
    if (language.empty()) {
        // The first non-empty variable wins. LANGUAGE may hold a list such as "de:fr";
        // LanguageOfLocale stops at the colon and gives "de".
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            if (value != nullptr && *value != '\0') {
                language = value;
                break;
            }
        }
    }
    _language = LanguageOfLocale(language);
    _probeUrl = ProbeAddress(_settings, _language);
}

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Two or three letters pass, so "fil" stays "fil", while "german" has six and gives "en".
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
    return code;
}

std::string DesktopDevice::ProbeAddress(const Settings& settings, const std::string& language) {
    if (language == "fa" && !settings.probeUrlFa.empty()) return settings.probeUrlFa;
    if (language == "zh" && !settings.probeUrlZh.empty()) return settings.probeUrlZh;
    if (!settings.probeUrl.empty()) return settings.probeUrl;
    return settings.contentHost;
}

std::optional<std::uint64_t> DesktopDevice::FreeSpace() const {
    return engine::FreeSpace(_cacheFolder);
}

void DesktopDevice::Start() {
    // The loop has no end of its own. It belongs to _tasks, which is declared last and so
    // destroyed before the fields that Probe writes.
    _tasks.Start(Loop(), "reachability probe");
}

engine::Task<> DesktopDevice::Probe() {
    // With no address nothing is sent, but the probe still counts as done, so HasProbed does not
    // stay false.
    if (_probeUrl.empty()) {
        _reachable = false;
        _probed = true;
        co_return;
    }
    // A fresh connection each time makes the probe show that the server can be reached now, not
    // that an earlier connection was.
    engine::HttpRequest request{.url = _probeUrl,
                                .totalTimeout = ProbeTimeout,
                                .stallTimeout = ProbeTimeout,
                                .maxBodyBytes = 64 * 1024,
                                .caFile = _settings.caFile,
                                .reuseConnection = false};
    engine::HttpResponse response = co_await engine::Fetch(std::move(request));
    // Any answer from the server shows the way there is open, whatever its status.
    _reachable = response.failure == engine::HttpFailure::None && response.status != 0;
    _probed = true;
}

engine::Task<> DesktopDevice::Loop() {
    for (;;) {
        co_await Probe();
        // The pause begins when the probe has ended, so the loop's probes never overlap: one that
        // takes five seconds puts eight between two starts.
        co_await engine::Delay(ProbeInterval, {}, engine::TimeKind::Unscaled);
    }
}

}  // namespace hm::platform

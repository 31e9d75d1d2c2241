#pragma once

#include <chrono>
#include <filesystem>

#include "engine/async/task.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace hm::platform {

// The device facts on a desktop. Reachability comes from a small GET of the probe address,
// repeated every few seconds in the background: the main thread never waits for the network,
// it reads the last answer. Until the first probe has answered the internet counts as
// unreachable.
class DesktopDevice : public IDevice {
public:
    static constexpr std::chrono::seconds ProbeInterval{3};
    static constexpr std::chrono::seconds ProbeTimeout{5};

    // `language` empty: taken from the environment's locale.
    DesktopDevice(Settings settings, std::filesystem::path cacheFolder, std::string language = {});

    // Starts the probe loop on the running application.
    void Start();
    // One probe now; the start-up awaits it so that its first decisions see a real answer.
    engine::Task<> Probe();
    bool HasProbed() const { return _probed; }

    bool InternetReachable() const override { return _reachable; }
    std::optional<std::uint64_t> FreeSpace() const override;
    std::string SystemLanguage() const override { return _language; }

    // The address probed for this language: the language's own when the settings have one,
    // else the general probe, else the content server.
    static std::string ProbeAddress(const Settings& settings, const std::string& language);
    // "de_DE.UTF-8" → "de"; "C", "POSIX" and nothing → "en".
    static std::string LanguageOfLocale(std::string_view locale);

private:
    engine::Task<> Loop();

    Settings _settings;
    std::filesystem::path _cacheFolder;
    std::string _language;
    std::string _probeUrl;
    bool _reachable = false;
    bool _probed = false;
    engine::TaskScope _tasks;
};

}  // namespace hm::platform

#pragma once

// BackendProcess runs the local backend (`harrowmere-backend serve`) as a child process on a free
// loopback port for as long as it lives, and hands over the settings file it wrote for the game.

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

#include "engine/base/result.h"

namespace soak {

class BackendProcess {
public:
    // Starts the program and waits until it has bound its port and written its settings. It
    // serves the default remote configuration with a short chest sprint, so that a few
    // minutes of play reach a chest.
    static engine::Result<BackendProcess> Start(const std::filesystem::path& program,
                                                const std::filesystem::path& folder);
    // The same, with a failure told as the soak program's one line on standard error.
    static std::optional<BackendProcess> StartOrReport(const std::filesystem::path& program,
                                                       const std::filesystem::path& folder);
    BackendProcess(BackendProcess&& other) noexcept;
    BackendProcess& operator=(BackendProcess&&) = delete;
    BackendProcess(const BackendProcess&) = delete;
    ~BackendProcess();

    // The settings file's JSON text, as the backend wrote it.
    const std::string& SettingsJson() const { return _settings; }
    // The address every other one in the settings starts with ("http://127.0.0.1:N/").
    const std::string& BaseUrl() const { return _baseUrl; }
    int Port() const { return _port; }

private:
    BackendProcess() = default;

    pid_t _pid = -1;
    std::string _settings;
    std::string _baseUrl;
    int _port = 0;
};

}  // namespace soak

/*
 * Starts a server as a child process, learns from the settings file it writes where it listens,
 * and ends it when the owning object goes. Start prepares the configuration, spawns the child and
 * polls for that file; StartOrReport wraps it for callers that only need to know whether it
 * worked. The child's process id carries the ownership: a positive one means there is a child to
 * end and reap, and -1 means there is none.
 */
#include "backend_process.h"

#include <chrono>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "content_catalogue.h"
#include "engine/io/file_system.h"

extern char** environ;

namespace soak {
namespace fs = std::filesystem;

std::optional<BackendProcess> BackendProcess::StartOrReport(const std::filesystem::path& program,
                                                            const std::filesystem::path& folder) {
    auto backend = Start(program, folder);
    if (!backend) {
        fmt::print(stderr, "harrowmere-soak: {}\n", backend.ErrorText());
        return std::nullopt;
    }
    // Copying is deleted, so the object has to be moved out; the one left behind then holds -1 and
    // ends no child.
    return std::move(*backend);
}

engine::Result<BackendProcess> BackendProcess::Start(const std::filesystem::path& program,
                                                     const std::filesystem::path& folder) {
    std::filesystem::path settingsFile = folder / "backend-settings.json";
    // A file left by an earlier run would be read at once below and name a port that nobody serves
    // any more.
    std::filesystem::remove(settingsFile);
    fs::path configFile = folder / "remote-config.json";
    nlohmann::ordered_json config = backend::DefaultRemoteConfig();
    config["base_chest_interval"] = 2;
    config["chest_interval_multiplier"] = 1;
    if (auto written = engine::WriteFileAtomically(configFile, config.dump(2)); !written)
        return engine::Error{written.ErrorText()};
    // argv points into these strings, so they have to live until posix_spawn has returned.
    std::string programText = program.string(), settingsText = settingsFile.string(),
                configText = configFile.string();
    std::vector<char*> argv{programText.data(),
                            const_cast<char*>("serve"),
                            const_cast<char*>("--port"),
                            const_cast<char*>("0"),
                            const_cast<char*>("--write-settings"),
                            settingsText.data(),
                            const_cast<char*>("--remote-config"),
                            configText.data(),
                            nullptr};
    BackendProcess started;
    // Its log of every request goes to a file beside the settings, not into the soak's report.
    std::string logText = (folder / "backend.log").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, logText.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Standard error follows standard output into the log; this has to come after descriptor 1 is
    // opened.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    int failed =
        posix_spawn(&started._pid, programText.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        return engine::Error{fmt::format("cannot start {}: {}", programText, strerror(failed))};
    }
    // The settings file is written once the port is bound; the wait is for the program only,
    // never part of a game's run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(started._pid, &status, WNOHANG) == started._pid) {
            // The child has been reaped and its id may be reused, so the destructor must not
            // signal it. On the other error returns below the id stays set, and the destructor
            // ends the child.
            started._pid = -1;
            return engine::Error{fmt::format("{} ended before it served", programText)};
        }
        if (auto read = engine::ReadFile(settingsFile)) {
            started._settings.assign(read->begin(), read->end());
            std::smatch match;
            static const std::regex kBase(
                R"re("content_host":\s*"(http://127\.0\.0\.1:(\d+)/)")re");
            if (!std::regex_search(started._settings, match, kBase))
                return engine::Error{"the backend's settings name no loopback content host"};
            started._baseUrl = match[1];
            started._port = std::stoi(match[2]);
            return started;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return engine::Error{fmt::format("{} wrote no settings within a minute", programText)};
}

BackendProcess::BackendProcess(BackendProcess&& other) noexcept
    : _pid(std::exchange(other._pid, -1)),
      _settings(std::move(other._settings)),
      _baseUrl(std::move(other._baseUrl)),
      _port(other._port) {}

BackendProcess::~BackendProcess() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    int status = 0;
    // Waiting after SIGTERM reaps the child, so no zombie remains and the port is free again.
    waitpid(_pid, &status, 0);
}

}  // namespace soak

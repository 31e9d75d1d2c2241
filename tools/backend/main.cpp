// harrowmere-backend: the local backend of the game. `serve` answers the game over HTTP on
// the loopback interface; `export` writes the same content as static files.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <date/date.h>
#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include "backend_server.h"
#include "content_catalogue.h"
#include "exporter.h"
#include "file_output.h"
#include "game_settings.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Cairo recycles its patterns through lock-free pools whose atomics the thread checker cannot
// see, being outside the checked code; each picture is drawn on its own context, which Cairo
// supports from any thread. The C library guards its time zone with a lock of its own, which
// libzip's time stamps reach from every exporting thread.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcairo.so.2\n"
           "race:tzset_internal\n";
}
#endif
#endif

namespace {

using namespace backend;

int Fail(const std::string& line) {
    std::fprintf(stderr, "harrowmere-backend: %s\n", line.c_str());
    return 2;
}

std::optional<nlohmann::ordered_json> ReadRemoteConfig(const std::string& path,
                                                       std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = fmt::format("cannot read the remote configuration {}", path);
        return std::nullopt;
    }
    auto config = nlohmann::ordered_json::parse(file, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        problem = fmt::format("the remote configuration {} is not a JSON object", path);
        return std::nullopt;
    }
    return config;
}

date::year_month CurrentMonth() {
    auto today = date::year_month_day(date::floor<date::days>(std::chrono::system_clock::now()));
    return today.year() / today.month();
}

int Serve(int port, const std::string& remoteConfigPath, const std::string& eventsPath,
          const std::string& settingsPath) {
    nlohmann::ordered_json config = DefaultRemoteConfig();
    if (!remoteConfigPath.empty()) {
        std::string problem;
        auto read = ReadRemoteConfig(remoteConfigPath, problem);
        if (!read) return Fail(problem);
        config = std::move(*read);
    }
    // Signals are taken by one thread that waits for them, so that the server can be stopped
    // in an orderly way rather than from inside a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ContentCatalogue catalogue(std::move(config));
    std::optional<std::filesystem::path> events;
    if (!eventsPath.empty()) {
        // Better refused now than every batch refused later.
        if (!std::ofstream(eventsPath, std::ios::app)) {
            return Fail(fmt::format("cannot write the events file {}", eventsPath));
        }
        events = eventsPath;
    }
    std::string token = MakeToken();
    BackendServer server(catalogue, token, events);
    auto bound = server.Bind(port);
    if (!bound) return Fail(fmt::format("cannot listen on 127.0.0.1:{}", port));
    if (!settingsPath.empty()) {
        std::string problem = WriteFileAtomically(
            settingsPath, GameSettings(server.BaseUrl(), token).dump(2) + "\n", true);
        if (!problem.empty()) return Fail(problem);
    }
    std::fprintf(stderr, "harrowmere-backend: serving %s\n", server.BaseUrl().c_str());
    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
    server.Run();
    // Run() also ends on its own when listening fails; wake the stopper in that case. Every
    // thread blocks the signal, so it reaches the stopper's wait and nothing else.
    kill(getpid(), SIGTERM);
    stopper.join();
    return 0;
}

int Export(const std::string& folder, int levels, int months) {
    ContentCatalogue catalogue(DefaultRemoteConfig(), levels);
    ExportOptions options{.folder = folder, .months = months, .current = CurrentMonth()};
    return ExportCatalogue(catalogue, options, std::cerr) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The local backend of Harrowmere: levels, month files and configuration.",
                 "harrowmere-backend"};
    app.require_subcommand(1);

    int port = 0;
    std::string remoteConfig, events, settings;
    CLI::App* serve = app.add_subcommand("serve", "Answer the game over HTTP on 127.0.0.1");
    serve->add_option("--port", port, "Port to listen on; 0 chooses a free one")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--remote-config", remoteConfig,
                      "JSON object served as the remote configuration instead of the defaults");
    serve->add_option("--events", events, "File that accepted event batches are appended to");
    serve->add_option("--write-settings", settings,
                      "Write the game's settings file here once the port is bound");

    std::string folder;
    int levels = 1000, months = 18;
    CLI::App* exporting = app.add_subcommand("export", "Write the content as static files");
    exporting->add_option("DIR", folder, "Folder to write into")->required();
    exporting->add_option("--levels", levels, "Number of main levels")
        ->check(CLI::Range(1, 100000));
    exporting
        ->add_option("--months", months,
                     "Months of daily challenges, up to and including the current one")
        ->check(CLI::Range(0, 240));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& error) {
        // --help of a subcommand arrives here as a success.
        if (error.get_exit_code() == 0) {
            for (const CLI::App* sub : {serve, exporting}) {
                if (sub->parsed()) std::cout << sub->help();
            }
            return 0;
        }
        return Fail(error.what());
    }
    if (serve->parsed()) return Serve(port, remoteConfig, events, settings);
    return Export(folder, levels, months);
}

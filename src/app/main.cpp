// The game's program: reads the command line and the settings file, opens the window and runs
// the frame loop until the window closes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/io/file_system.h"
#include "engine/io/structured_reader.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "platform/settings.h"

namespace {

using namespace engine;

struct CommandLine {
    std::filesystem::path dataDir;
    hm::platform::Settings settings;
    // Stays empty without --size and goes to the host like that.
    std::optional<WindowSize> size;
};

// The user's standard data folder: $XDG_DATA_HOME/harrowmere, else ~/.local/share/harrowmere.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored like an unset or empty one: with XDG_DATA_HOME=data and
    // HOME=/home/player the answer is /home/player/.local/share/harrowmere.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "harrowmere";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder falls under the current directory.
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/harrowmere";
}

// Returns the code so that main can print and leave in one statement: 2 for a bad command line, 1
// for other failures.
int Fail(const std::string& line, int code = 1) {
    std::fprintf(stderr, "harrowmere: %s\n", line.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Harrowmere: find the differences between two pictures.", "harrowmere"};
    std::string dataDir, settings, size;
    cli.add_option("--data-dir", dataDir, "Folder of the player's records and caches");
    // The check makes a missing file a parse error, which exits with 2; a file that exists but
    // does not load exits with 1 further down.
    cli.add_option("--settings", settings, "JSON settings file")->check(CLI::ExistingFile);
    cli.add_option("--size", size, "Window size, as WIDTHxHEIGHT");
    try {
        // CallForHelp derives from ParseError, so its handler must stay first; otherwise --help
        // would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()), 2);
    }

    CommandLine options;
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    if (!size.empty()) {
        options.size = engine::ParseWindowSize(size);
        if (!options.size)
            return Fail(fmt::format("--size wants WIDTHxHEIGHT, such as 540x960, not \"{}\"", size),
                        2);
    }
    if (!settings.empty()) {
        auto loaded = hm::platform::Settings::Load(settings);
        if (!loaded)
            return Fail(fmt::format("the settings file {}: {}", settings, loaded.ErrorText()));
        options.settings = std::move(*loaded);
    }
    // Done before the window opens, so an unusable folder is reported on the terminal alone.
    if (auto created = CreateFolders(options.dataDir); !created)
        return Fail(fmt::format("cannot use the data folder {}: {}", options.dataDir.string(),
                                created.ErrorText()));

    auto host = SdlHost::Create({.size = options.size});
    if (!host) return Fail(host.ErrorText());
    // The first star unwraps the result, the second the host it holds. The game is declared after
    // the host and so destroyed before it, which matters because it is built on a reference to
    // that host.
    hm::Application game(**host, {.dataFolder = options.dataDir, .settings = options.settings});
    game.Start();
    return game.Run();
}

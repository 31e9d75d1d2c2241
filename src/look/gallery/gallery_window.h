#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/sdl/sdl_host.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace hm::gallery {

// What tells one development gallery from another.
struct GalleryOptions {
    std::string program;      // its name, for the command line's help and its messages
    std::string description;  // the help's first line
    std::string title;        // the window's
    std::string pages;        // the help of --page: the pages it knows
    std::string page;         // the page shown when none is asked for
    // A data folder of its own, emptied at the start, so that the records a page fills never
    // touch a player's; none where no page keeps records.
    std::optional<std::filesystem::path> freshDataFolder;
};

// The window a development gallery shows its pages in: the command line (--size, --page), an
// SDL window, and a running application with the engine's systems in the order the game has
// them, the desktop's stand-ins and the native dialogs, so that a page looks as in the game.
class GalleryWindow {
public:
    GalleryWindow(int argc, char** argv, GalleryOptions options);
    ~GalleryWindow();

    // The exit code when the command line was only for help, or was wrong, or no window
    // opened; the reason is written already.
    std::optional<int> Exit() const { return _exit; }
    const std::string& Page() const { return _page; }
    engine::Runtime& Runtime() { return *_runtime; }
    // Prints "program: line" and answers the exit code of a failed start.
    int Fail(const std::string& line) const;

private:
    GalleryOptions _options;
    std::string _page;
    std::optional<int> _exit;
    std::unique_ptr<engine::SdlHost> _host;
    std::unique_ptr<engine::Runtime> _runtime;
};

// A screen of the game behind a page: the paper, a header row that `header` fills, and the play
// button at the bottom.
void BuildSampleScreen(engine::Node& root, const std::function<void(engine::Node&)>& header);

}  // namespace hm::gallery

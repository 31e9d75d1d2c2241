/*
 * Turns a command line into one SDL window with a running application in it, and builds a sample
 * screen for pages to sit on. The constructor works in stages: parse, open the window, create the
 * runtime, install its systems. A stage that cannot go on sets the exit code and returns with the
 * runtime still null, so callers check Exit() before they use Runtime().
 */
#include "look/gallery/gallery_window.h"

#include <cstdio>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/physics/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "look/kit.h"
#include "platform/desktop/desktop_platform.h"
#include "ui/native/native_ui_manager.h"

namespace hm::gallery {

// The page is copied from `_options`, because `options` has been moved from by then; this needs
// `_options` to stay declared before `_page`.
GalleryWindow::GalleryWindow(int argc, char** argv, GalleryOptions options)
    : _options(std::move(options)), _page(_options.page) {
    CLI::App cli{_options.description, _options.program};
    std::string size;
    cli.add_option("--size", size, "Window size, as WIDTHxHEIGHT");
    cli.add_option("--page", _page, _options.pages);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as a ParseError too; exit() prints the text and gives 0
        // for help, another code for a real error.
        _exit = cli.exit(error);
        return;
    }
    std::optional<engine::WindowSize> window;
    if (!size.empty()) {
        window = engine::ParseWindowSize(size);
        if (!window) {
            _exit = Fail("--size wants WIDTHxHEIGHT");
            return;
        }
    }
    auto host = engine::SdlHost::Create({.title = _options.title, .size = window});
    if (!host) {
        _exit = Fail(host.ErrorText());
        return;
    }
    _host = std::move(*host);
    engine::RuntimeOptions runtimeOptions;
    if (_options.freshDataFolder) {
        std::error_code error;
        std::filesystem::remove_all(*_options.freshDataFolder, error);
        runtimeOptions.dataFolder = *_options.freshDataFolder;
    }
    _runtime = std::make_unique<engine::Runtime>(*_host, runtimeOptions);
    engine::Runtime& runtime = *_runtime;
    runtime.AddSystem<engine::CameraSystem>();
    runtime.AddSystem<engine::UISystem>(runtime);
    runtime.AddSystem<engine::EventSystem>(runtime);
    engine::TweenSystem::Install(runtime);
    engine::AudioListener::Install(runtime);
    desktop::InstallDesktopPlatform();
    NativeUIManager::Init();
}

// Members are destroyed in reverse order of declaration, so the runtime goes before the host it
// was built on.
GalleryWindow::~GalleryWindow() = default;

int GalleryWindow::Fail(const std::string& line) const {
    std::fprintf(stderr, "%s: %s\n", _options.program.c_str(), line.c_str());
    return 2;
}

void BuildSampleScreen(engine::Node& root, const std::function<void(engine::Node&)>& header) {
    using namespace look;
    // The backdrop hangs on the root and not on the safe area, so that the paper also fills the
    // strips around it.
    Backdrop(root, Surface::Paper);
    engine::Node& safe = SafeArea(root);
    engine::Node& row = Row(safe, "Header", 24);
    row.Transform().Place({0.5f, 1}, {1000, 160}, {0, -24});
    header(row);
    engine::Node& bottom = Column(safe, "Bottom");
    bottom.Transform().Place({0.5f, 0}, {720, 200}, {0, 160});
    Button(bottom, "Play", {.label = "button_continue", .icon = "icon_play"});
}

}  // namespace hm::gallery

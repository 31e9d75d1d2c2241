#pragma once

// The game as one object: it makes the running application on a host, installs the engine's
// systems and the platform's desktop services, runs the start-up hooks, registers the scenes and
// loads the first one. The program's main only reads the command line and hands it over; a test
// builds the same Application on a headless host.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/runtime/runtime.h"
#include "platform/settings.h"

namespace hm {

struct ApplicationOptions {
    std::filesystem::path dataFolder;
    platform::Settings settings;
    int workerThreads = 2;
};

class Application {
public:
    Application(engine::Host& host, ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    engine::Runtime& Runtime() { return *_runtime; }
    // Loads the first scene; the frame loop then runs the game.
    void Start();
    // Frames until the player quits; answers the exit code.
    int Run();

private:
    void InstallSystems();
    void InstallServices();
    void BeforeFirstScene();
    void RegisterScenes();

    ApplicationOptions _options;
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace hm

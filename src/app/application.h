#pragma once

// The game as one object: it makes the running application on a host, installs the engine's
// systems, the desktop's stand-ins for the outside services and the facades over them, runs the
// start-up hooks, registers the scenes and loads the first one. The program's main only reads
// the command line and hands it over; a test builds the same Application on a headless host.

#include <filesystem>
#include <memory>

#include "engine/async/event.h"
#include "engine/host/host.h"
#include "engine/runtime/runtime.h"
#include "platform/settings.h"

namespace hm {

class DesktopAdService;
class DesktopAnalytics;
class DesktopAdvertisingId;
class DrawnTestAdCard;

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

    DesktopAdService& Ads() { return *_ads; }
    DrawnTestAdCard& TestAdCard() { return *_adCard; }
    DesktopAnalytics& AnalyticsFile() { return *_analytics; }

private:
    void InstallSystems();
    void InstallServices();
    void InstallFacades();
    void BeforeFirstScene();
    void RegisterScenes();

    ApplicationOptions _options;
    std::unique_ptr<engine::Runtime> _runtime;
    // After the runtime, so that they go first: their waits are the runtime's scheduler's.
    std::unique_ptr<DesktopAnalytics> _analytics;
    std::unique_ptr<DrawnTestAdCard> _adCard;
    std::unique_ptr<DesktopAdService> _ads;
    std::unique_ptr<DesktopAdvertisingId> _advertisingId;
    engine::Subscription _cohort;
};

}  // namespace hm

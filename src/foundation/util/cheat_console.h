#pragma once

// Development builds only: the release build has no cheat console.
#ifdef HARROWMERE_DEVELOPMENT

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "foundation/container/container.h"
#include "foundation/util/debug_console.h"

namespace hm {

// The cheats of a development build, on the debug console: "Level Number" (1 at first) and
// the actions "SetLevelNumber", which stores that number as the player's level, and
// "ShowAdDebugger", which opens the ad service's own debugging screen.
class CheatConsoleManager {
public:
    static engine::Task<> Init(std::function<void()> showAdDebugger);
};

// The console's home across scene loads: it reads console lines typed on standard input.
class CheatConsole : public engine::ComponentBase<CheatConsole> {
public:
    CheatConsole() = default;
    CheatConsole(const CheatConsole&) : CheatConsole() {}

protected:
    void Awake() override;
    void OnDestroy() override { _input.reset(); }

private:
    std::shared_ptr<StdinConsole> _input;
};

// Makes the console and starts the cheats; it registers nothing in the container.
class CheatConsoleInstaller : public IInstaller {
public:
    explicit CheatConsoleInstaller(std::function<void()> showAdDebugger)
        : _showAdDebugger(std::move(showAdDebugger)) {}

    void InstallBindings(IContainer& container) override;

private:
    std::function<void()> _showAdDebugger;
};

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT

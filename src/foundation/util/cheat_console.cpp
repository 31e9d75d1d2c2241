/*
 * Installs the debug console's cheats. The installer puts a console component in the persistent
 * scene and starts Init among that component's tasks; Init first waits for the player's progress
 * repository, so the commands appear only once that wait is over.
 */
#include "foundation/util/cheat_console.h"

#ifdef HARROWMERE_DEVELOPMENT

#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm {

engine::Task<> CheatConsoleManager::Init(std::function<void()> showAdDebugger) {
    GameDataRepository* progress = co_await Storage::GetRepository<GameDataRepository>();
    DebugConsole::Int("Level Number", 1);
    DebugConsole::Action("SetLevelNumber", [progress] {
        // Null when the repository could not be made; the command then does nothing.
        if (!progress) return;
        // The commit happens when the bridge leaves this block, which saves the record and raises
        // Changed.
        auto bridge = progress->GetUpdateBridge();
        bridge.Data().levelNumber = DebugConsole::Int("Level Number");
    });
    DebugConsole::Action("ShowAdDebugger", [showAdDebugger] {
        if (showAdDebugger) showAdDebugger();
    });
}

void CheatConsole::Awake() {
    _input = std::make_shared<StdinConsole>();
}

void CheatConsoleInstaller::InstallBindings(IContainer& /*container*/) {
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    engine::Node& node = scenes.PersistentScene().CreateRoot("Cheat console");
    CheatConsole& console = node.AddComponent<CheatConsole>();
    console.Tasks().Start(CheatConsoleManager::Init(_showAdDebugger));
}

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT

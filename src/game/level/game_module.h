#pragma once

// The level screen as a flow runs it. GameModule brings up the scene "Game" (consecutive levels
// of one flow reuse the live scene); GameContext pairs it with one playable level and answers
// whether the level could start, so a flow never waits on a level that cannot be played.

#include <memory>
#include <optional>
#include <string>

#include "content/levels/level_data.h"
#include "foundation/flow/module.h"
#include "game/level/game_module_controller.h"

namespace hm {

inline constexpr const char* kGameSceneName = "Game";

class GameModule : public BaseModule {
public:
    void Dispose() override { Unload(); }
    engine::Task<ViewRoot*> GetView() override;
    engine::Task<bool> Load() override;
    void Unload() override;
};

class GameContext : public BaseContext<GameModule, GameModuleController> {
public:
    GameContext(std::shared_ptr<GameModule> module, LevelData data);

    void Dispose() override;
    // Why the level could not start, when it could not; the runner keeps the previous screen.
    const std::optional<std::string>& Failure() const { return _failure; }

protected:
    engine::Task<bool> OnInit() override;

private:
    LevelData _data;
    std::optional<std::string> _failure;
};

}  // namespace hm

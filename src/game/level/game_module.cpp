#include "game/level/game_module.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

engine::Task<bool> GameModule::Load() {
    co_await engine::Runtime::Get().Scenes().LoadScene(kGameSceneName);
    co_return true;
}

engine::Task<ViewRoot*> GameModule::GetView() {
    engine::Scene* scene = engine::Runtime::Get().Scenes().ActiveScene();
    if (scene && scene->Name() != kGameSceneName) scene = nullptr;
    co_return co_await GetSceneRoot(scene);
}

void GameModule::Unload() {
    // The level's bundle belongs to its record; the module holds nothing to release.
}

GameContext::GameContext(std::shared_ptr<GameModule> module, LevelData data)
    : BaseContext(std::move(module)), _data(std::move(data)) {}

engine::Task<bool> GameContext::OnInit() {
    engine::Status started = co_await _controller->InitGamePlay(_data);
    if (!started) {
        _failure = started.ErrorText();
        engine::Log::Error("[Level] Level {} cannot start: {}", _data.Name, started.ErrorText());
        // Nothing of this level may stay attached to the screen or the application.
        _controller->Dispose();
        co_return false;
    }
    _controller->StartTimer();
    co_return true;
}

void GameContext::Dispose() {
    if (_controller) _controller->Dispose();
    if (Module) Module->Dispose();
}

}  // namespace hm

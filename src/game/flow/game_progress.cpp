/*
 * Lets content read and change the player's record through a small interface, creating the running
 * application's single instance on first request.
 */
#include "game/flow/game_progress.h"

#include "engine/runtime/runtime.h"
#include "foundation/records/storage.h"

namespace hm {

// Hands the callback copies of three fields and writes them back within one update scope. If the
// callback throws, the three fields keep their old values.
void GameProgress::UpdateSavedParameters(const std::function<void(SavedParameters&)>& change) {
    auto scope = _repository->GetUpdateBridge();
    GameData& data = scope.Data();
    SavedParameters parameters{.isDailyQuestsEnabled = data.isDailyQuestsEnabled,
                               .isRestart = data.isRestart,
                               .levelOrder = data.levelOrder};
    change(parameters);
    data.isDailyQuestsEnabled = parameters.isDailyQuestsEnabled;
    data.isRestart = parameters.isRestart;
    data.levelOrder = parameters.levelOrder;
}

namespace {
struct ProgressState {
    std::unique_ptr<GameProgress> progress;
};

// Without a repository nothing is cached, so a later call tries again. Once built, the same object
// is returned each time.
engine::Task<IPlayerProgress*> RunningProgress() {
    GameDataRepository* repository = co_await Storage::GetRepository<GameDataRepository>();
    if (!repository) co_return nullptr;
    auto& state = engine::Runtime::Get().State<ProgressState>();
    if (!state.progress) state.progress = std::make_unique<GameProgress>(*repository);
    co_return state.progress.get();
}
}  // namespace

void GameProgress::UseAsProgressSource() {
    SetPlayerProgressSource(&RunningProgress);
}

}  // namespace hm

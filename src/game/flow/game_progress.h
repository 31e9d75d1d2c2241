#pragma once

// The progress repository as content sees it: the current level, the level-order name fixed for
// the player and the record's changes, without content knowing the record's file.

#include "content/levels/player_progress.h"
#include "foundation/records/game_data_repository.h"

namespace hm {

class GameProgress : public IPlayerProgress {
public:
    explicit GameProgress(GameDataRepository& repository) : _repository(&repository) {}

    int CurrentLevel() const override { return _repository->CurrentLevel(); }
    std::optional<std::string> LevelOrder() const override { return _repository->LevelOrder(); }
    engine::Event<>& Changed() override { return _repository->Changed; }
    void UpdateSavedParameters(const std::function<void(SavedParameters&)>& change) override;

    // Registers the running application's progress repository as content's source.
    static void UseAsProgressSource();

private:
    GameDataRepository* _repository;
};

}  // namespace hm

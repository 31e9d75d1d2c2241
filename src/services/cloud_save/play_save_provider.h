#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/io/bytes.h"
#include "services/cloud_save/game_save.h"
#include "services/cloud_save/play_providers.h"

namespace hm {

class GameDataRepository;

// What the save providers of both platforms share: the copy of the player's progress that a
// load kept, the mark that it is ahead of the device and waits for the next fetch, and the
// rules that follow from it. A fetch applies a copy ahead; a save is declined while a load is
// on its way or a copy ahead waits, so that the device never writes its lower level over the
// cloud's. How a copy is read and written is the platform's. Main thread only.
class PlaySaveProvider : public IGameSave {
public:
    void Init(std::string name) override { fileName = std::move(name); }
    engine::Task<bool> FetchSavings() final;
    engine::Task<bool> Save() final;

    bool IsLoadingInProcess() const { return isLoadingInProcess; }
    bool IsRequiredFetch() const { return isRequiredFetch; }

protected:
    // A save that the shared rules let through: the platform's own checks, then the write.
    virtual engine::Task<bool> SaveAllowed() = 0;

    engine::Task<GameDataRepository*> GameRepo();
    // Marks a copy at `level` as waiting for the next fetch when it is ahead of the device.
    engine::Task<> MarkFetchIfAhead(int level);
    // The device's progress to write, or none when there is nothing to write.
    static engine::Task<std::optional<engine::Bytes>> Snapshot();
    // A fetch or save asked for while the cloud copy is still being read is declined (logged).
    bool DeclinedWhileLoading() const;

    std::string fileName;
    std::optional<GameSave> gameSaveModel;
    bool isRequiredFetch = false;
    bool isLoadingInProcess = true;

private:
    GameDataRepository* _gameRepo = nullptr;
};

}  // namespace hm

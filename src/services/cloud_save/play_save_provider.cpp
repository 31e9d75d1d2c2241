/*
 * Decides when the device's progress and the cloud copy may replace each other. A load that finds
 * a higher level sets isRequiredFetch through MarkFetchIfAhead; FetchSavings clears it and applies
 * the kept copy, and Save refuses until then before handing over to SaveAllowed.
 */
#include "services/cloud_save/play_save_provider.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"

namespace hm {

// The pointer is kept only once storage has returned one, so a failed lookup is tried again on the
// next call. Callers get an exception rather than null.
engine::Task<GameDataRepository*> PlaySaveProvider::GameRepo() {
    if (!_gameRepo) _gameRepo = co_await Storage::GetRepository<GameDataRepository>();
    if (!_gameRepo) throw std::runtime_error("the progress record is not available");
    co_return _gameRepo;
}

engine::Task<> PlaySaveProvider::MarkFetchIfAhead(int level) {
    GameDataRepository* repo = co_await GameRepo();
    // Equal levels are not ahead: with the device at 12, a copy at 12 leaves the mark as it was
    // and a copy at 13 sets it.
    if (repo->CurrentLevel() < level) {
        isRequiredFetch = true;
        engine::Log::Info("[PlayService] Set isRequiredFetch = true");
    }
}

engine::Task<std::optional<engine::Bytes>> PlaySaveProvider::Snapshot() {
    engine::Bytes bytes = co_await GameSave::ToByteArray();
    // Empty bytes would replace the player's cloud copy with nothing.
    if (bytes.empty()) {
        engine::Log::Info("[PlayService] Nothing to save. Decline");
        co_return std::nullopt;
    }
    co_return bytes;
}

bool PlaySaveProvider::DeclinedWhileLoading() const {
    if (!isLoadingInProcess) return false;
    engine::Log::Info("[PlayService] Savings are not loaded yet. Decline");
    return true;
}

engine::Task<bool> PlaySaveProvider::FetchSavings() {
    engine::Log::Info("[PlayService] FetchSavings request");
    if (DeclinedWhileLoading()) co_return false;
    if (!isRequiredFetch) {
        engine::Log::Info("[PlayService] Fetch not required");
        co_return false;
    }
    isRequiredFetch = false;
    if (!gameSaveModel) {
        engine::Log::Info("[PlayService] No data to update from");
        co_return false;
    }
    GameDataRepository* repo = co_await GameRepo();
    // Compared again because the device may have moved on since the mark was set: marked at 10
    // against a copy at 12, a device now at 12 keeps its own progress, and the fetch still answers
    // true.
    if (repo->CurrentLevel() < gameSaveModel->LevelNumber()) {
        engine::Log::Info("[PlayService] Fetch data from remote");
        co_await GameSave::FetchFrom(*gameSaveModel);
    }
    co_return true;
}

engine::Task<bool> PlaySaveProvider::Save() {
    engine::Log::Info("[PlayService] Save game request");
    if (DeclinedWhileLoading()) co_return false;
    if (isRequiredFetch) {
        engine::Log::Info("[PlayService] Savings are not fetched yet. Decline");
        co_return false;
    }
    co_return co_await SaveAllowed();
}

}  // namespace hm

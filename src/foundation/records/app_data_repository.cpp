/*
 * Places the device settings record under the save path and fills a fresh one from the progress
 * record.
 */
#include "foundation/records/app_data_repository.h"

#include "foundation/records/game_data_repository.h"
#include "foundation/records/save_manager.h"
#include "foundation/records/storage.h"

namespace hm {

AppDataRepository::AppDataRepository()
    : BaseRepository((SaveManager::Path() / "AppData.json").string()) {}

engine::Task<AppData> AppDataRepository::MakeFresh() {
    AppData fresh;
    GameDataRepository* progress = co_await Storage::GetRepositoryDuringLoad<GameDataRepository>();
    // Without a progress repository the three switches keep AppData's defaults, all off. The other
    // fields keep theirs in both cases.
    if (progress) {
        fresh.IsMusic = progress->Data().isMusic;
        fresh.IsSound = progress->Data().isSounds;
        fresh.IsVibro = progress->Data().IsVibrations;
    }
    co_return fresh;
}

}  // namespace hm

#pragma once

#include "foundation/records/app_data.h"
#include "foundation/records/base_repository.h"

namespace hm {

// The device settings record's repository, "AppData.json" in the data folder.
class AppDataRepository : public BaseRepository<AppData> {
public:
    AppDataRepository();

    bool IsFirstStart() const { return Data().isFirstStart; }
    bool IsMusic() const { return Data().IsMusic; }
    bool IsSound() const { return Data().IsSound; }
    bool IsVibro() const { return Data().IsVibro; }
    bool IsInstallReffererInited() const { return Data().IsInstallReffererInited; }

protected:
    // The switches come from the progress record before the fresh record is first answered or
    // saved, so nobody sees them all off for a moment and the first file holds them.
    engine::Task<AppData> MakeFresh() override;
};

}  // namespace hm

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "platform/native_saved_games.h"
#include "services/cloud_save/play_save_provider.h"

namespace hm {

// The save provider of the second platform, over the native plug-in's bridge. A load lists the
// saved games, reads the one named as ours (of several, the highest level wins and the plug-in
// is told to keep it), and keeps the copy; a copy ahead of the device's level is applied by the
// next fetch, and until then every save is declined so the device never writes over it.
// Main thread.
class IosPlaySaveProvider : public PlaySaveProvider {
public:
    engine::Task<bool> InitialLoadSavings() override;
    engine::Task<bool> LoadSavings() override;
    const std::optional<GameSave>& Kept() const { return gameSaveModel; }

    // The records a load takes: named as ours, from a named device, with a real date.
    static std::vector<SavedGameData> Usable(const std::vector<SavedGameData>& records,
                                             const std::string& fileName);

private:
    struct Loaded {
        GameSave payload;
        std::optional<engine::Bytes> bytes;
    };

    engine::Task<bool> SaveAllowed() override;
    engine::Task<std::pair<bool, std::optional<GameSave>>> LoadData();
    engine::Task<std::pair<bool, std::optional<GameSave>>> ResolveConflicts(
        std::optional<std::vector<SavedGameData>> records);
    static engine::Task<std::optional<std::vector<SavedGameData>>> FetchSavedGames();
    static engine::Task<Loaded> LoadGame(SavedGameData record);
    static engine::Task<bool> Resolve(std::vector<SavedGameData> records, engine::Bytes chosen);
    engine::Task<> ConflictsCallback(bool status, std::optional<GameSave> payload);
};

}  // namespace hm

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "services/cloud_save/play_save_provider.h"

namespace hm {

// The save provider over the platform's saved games: reads the cloud copy, marks it for the
// next fetch when it is ahead of the device, applies it at that fetch, and writes the device's
// snapshot after wins. A save never lands on a cloud copy that this device has not read: until
// the latest read has succeeded, and while a copy ahead waits for its fetch, saves are
// declined, and a declined save asks for a new read. Main thread only.
class AndroidPlaySaveProvider : public PlaySaveProvider {
public:
    explicit AndroidPlaySaveProvider(std::shared_ptr<IGameServices> services)
        : _services(std::move(services)) {}

    void Init(std::string name) override;
    engine::Task<bool> InitialLoadSavings() override;
    engine::Task<bool> LoadSavings() override;

    // The two versions of a conflict, by level: the second wins ties.
    static ConflictChoice ResolveConflicts(const SavedGameVersion& first,
                                           const SavedGameVersion& second);

private:
    enum class ReadState { None, Pending, Succeeded, Failed };

    engine::Task<bool> SaveAllowed() override;
    ISavedGamesClient* Client() const { return _services ? _services->SavedGames() : nullptr; }
    engine::Task<SavedGameOpened> LoadData();
    engine::Task<bool> Load(const char* logLine);
    engine::Task<> ReadBinaryData(SavedGameMetadata game, std::uint64_t generation);
    engine::Task<> Commit(SavedGameMetadata game, SavedGameChange change, engine::Bytes data);
    // A new read, unless one is on its way already.
    void RequestRead();

    std::shared_ptr<IGameServices> _services;

    ReadState _read = ReadState::None;
    std::uint64_t _readGeneration = 0;  // Only the latest read's answer counts.
    std::uint64_t _readRevision = 0;    // The cloud version the latest read saw.
    // Declared last: the work it owns ends before the fields it uses.
    engine::TaskScope _tasks;
};

}  // namespace hm

/*
 * Keeps the cloud copy and the device's progress in step through open, read and commit calls that
 * finish at different times. Load opens the saved game and starts ReadBinaryData, which keeps the
 * copy and notes its revision. SaveAllowed opens the game again and commits only if that revision
 * is unchanged, so a save needs a finished read before it. Reads and commits run on in _tasks
 * after their callers have been answered.
 */
#include "services/cloud_save/android_play_save_provider.h"

#include <date/date.h>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/util/tasks_utils.h"

namespace hm {
namespace {

// Floored to whole seconds because %S prints the fraction of a finer clock, "07.123" instead of
// "07".
std::string LocalDateTimeText() {
    auto now = std::chrono::floor<std::chrono::seconds>(engine::Runtime::Get().LocalNow());
    return date::format("%m/%d/%Y %H:%M:%S", now);
}

}  // namespace

void AndroidPlaySaveProvider::Init(std::string name) {
    PlaySaveProvider::Init(std::move(name));
    TasksUtils::Forget(GameRepo(), _tasks);
}

// Levels 12 and 9 give First, 9 and 9 give Second. A version that cannot be decoded counts as
// level 1, so it loses to one at a higher level.
ConflictChoice AndroidPlaySaveProvider::ResolveConflicts(const SavedGameVersion& first,
                                                         const SavedGameVersion& second) {
    engine::Log::Info("[PlayService] Resolve conflicts");
    GameSave remote = GameSave::FromByteArray(first.data);
    GameSave local = GameSave::FromByteArray(second.data);
    if (local.LevelNumber() < remote.LevelNumber()) {
        engine::Log::Info("[PlayService] Resolve using remote");
        return ConflictChoice::First;
    }
    engine::Log::Info("[PlayService] Resolve using local");
    return ConflictChoice::Second;
}

engine::Task<SavedGameOpened> AndroidPlaySaveProvider::LoadData() {
    ISavedGamesClient* client = Client();
    if (!client) {
        // Nothing would ever complete the open, so every load and save answers false.
        engine::Log::Info("[PlayService] This platform offers no saved games");
        co_return SavedGameOpened{};
    }
    isLoadingInProcess = true;
    SavedGameOpened opened = co_await client->Open(fileName, &ResolveConflicts);
    engine::Log::Info("[PlayService] Complete callback status : {}", StatusName(opened.status));
    isLoadingInProcess = false;
    co_return opened;
}

engine::Task<bool> AndroidPlaySaveProvider::InitialLoadSavings() {
    return Load("[PlayService] InitialLoadSavings");
}

engine::Task<bool> AndroidPlaySaveProvider::LoadSavings() {
    return Load("[PlayService] LoadSavings");
}

engine::Task<bool> AndroidPlaySaveProvider::Load(const char* logLine) {
    engine::Log::Info("{}", logLine);
    // Marks this load as the latest. If load 1 is still waiting when load 2 starts, its late
    // answer finds 1 against 2 and leaves _read to load 2.
    std::uint64_t generation = ++_readGeneration;
    _read = ReadState::Pending;
    SavedGameOpened opened = co_await LoadData();
    if (opened.status != SavedGameStatus::Success || !opened.metadata) {
        if (generation == _readGeneration) _read = ReadState::Failed;
        co_return false;
    }
    // The read's answer comes later; the caller need not wait for it.
    TasksUtils::Forget(ReadBinaryData(*opened.metadata, generation), _tasks);
    // True means that the saved game was opened; whether its bytes arrived shows only in _read.
    co_return true;
}

engine::Task<> AndroidPlaySaveProvider::ReadBinaryData(SavedGameMetadata game,
                                                       std::uint64_t generation) {
    ISavedGamesClient* client = Client();
    SavedGameRead read = client ? co_await client->Read(game) : SavedGameRead{};
    engine::Log::Info("[PlayService] ReadBinaryData status : {}", StatusName(read.status));
    bool latest = generation == _readGeneration;
    if (read.status != SavedGameStatus::Success) {
        if (latest) _read = ReadState::Failed;
        co_return;
    }
    GameSave copy = GameSave::FromByteArray(read.data);
    // Taken before the copy is moved away, since the mark below still needs it.
    int level = copy.LevelNumber();
    gameSaveModel = std::move(copy);
    if (latest) {
        _read = ReadState::Succeeded;
        _readRevision = game.revision;
    }
    co_await MarkFetchIfAhead(level);
}

void AndroidPlaySaveProvider::RequestRead() {
    // Another load would raise the generation and make the answer already on its way outdated.
    if (_read == ReadState::Pending) return;
    TasksUtils::Forget(LoadSavings(), _tasks);
}

engine::Task<bool> AndroidPlaySaveProvider::SaveAllowed() {
    // Without a read of the cloud copy this device cannot know that the copy is not far ahead.
    if (_read != ReadState::Succeeded) {
        engine::Log::Info("[PlayService] Savings are not read yet. Decline");
        RequestRead();
        co_return false;
    }
    // Opened through LoadData and not Load, which would set _read back to Pending and start
    // another read.
    SavedGameOpened opened = co_await LoadData();
    if (opened.status != SavedGameStatus::Success || !opened.metadata) co_return false;
    // Another device wrote after our read: read its copy before anything is written over it.
    if (opened.metadata->revision != _readRevision) {
        engine::Log::Info("[PlayService] Savings changed since they were read. Decline");
        RequestRead();
        co_return false;
    }
    std::optional<engine::Bytes> bytes = co_await Snapshot();
    if (!bytes) co_return false;
    SavedGameChange change{.description = "Saved game at " + LocalDateTimeText()};
    // The answer is true once the write has started; its outcome is only logged.
    TasksUtils::Forget(Commit(*opened.metadata, std::move(change), std::move(*bytes)), _tasks);
    co_return true;
}

engine::Task<> AndroidPlaySaveProvider::Commit(SavedGameMetadata game, SavedGameChange change,
                                               engine::Bytes data) {
    ISavedGamesClient* client = Client();
    if (!client) co_return;
    SavedGameWritten written = co_await client->Commit(game, std::move(change), std::move(data));
    engine::Log::Info("[PlayService] Save game status : {}", StatusName(written.status));
    // What this device wrote is what the cloud now holds, as good as read.
    if (written.status == SavedGameStatus::Success && written.metadata &&
        _read == ReadState::Succeeded && _readRevision == game.revision) {
        // With revision 7 read and 8 written, the next save finds 8 in the cloud and goes ahead;
        // left at 7, it would be declined as another device's change. If a newer read has moved
        // the state or the revision meanwhile, that read's values stay.
        _readRevision = written.metadata->revision;
    }
}

}  // namespace hm

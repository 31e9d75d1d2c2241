/*
 * Turns the plug-in's callbacks into awaited steps and runs a load through them: list the records,
 * keep the usable ones, read their bytes, settle a conflict, store the winner. LoadData raises
 * isLoadingInProcess and ConflictsCallback lowers it, so LoadSavings runs the two as a pair.
 * Saving is a separate path that sends a snapshot to the plug-in without waiting for its answer.
 */
#include "services/cloud_save/ios_play_save_provider.h"

#include <cmath>

#include "engine/async/completion.h"
#include "engine/log/log.h"
#include "services/cloud_save/save_game_native_extensions.h"

namespace hm {
namespace {

// Tells a missing list, "none", from an empty one, "[]", in the log.
std::string ListText(const std::optional<std::vector<SavedGameData>>& records) {
    if (!records) return "none";
    std::string text = "[";
    for (const SavedGameData& record : *records) {
        if (text.size() > 1) text += ", ";
        text += fmt::format("{} from {} at {}", record.name, record.deviceName,
                            record.modificationDate);
    }
    return text + "]";
}

}  // namespace

std::vector<SavedGameData> IosPlaySaveProvider::Usable(const std::vector<SavedGameData>& records,
                                                       const std::string& fileName) {
    std::vector<SavedGameData> kept;
    for (const SavedGameData& record : records) {
        // A date that is not a number fails the test as well.
        if (record.name == fileName && !record.deviceName.empty() && record.modificationDate >= 0) {
            kept.push_back(record);
        }
    }
    return kept;
}

engine::Task<bool> IosPlaySaveProvider::InitialLoadSavings() {
    engine::Log::Info("[PlayService] InitialLoadSavings");
    // Both callbacks are empty: the load starts at once and does not wait for the outcome of the
    // initialisation.
    SaveGameNativeExtensions::NativeInit([](auto) {}, [](auto) {});
    co_return co_await LoadSavings();
}

engine::Task<bool> IosPlaySaveProvider::LoadSavings() {
    engine::Log::Info("[PlayService] LoadSavings");
    auto [status, payload] = co_await LoadData();
    engine::Log::Info("[PlayService] LoadData - done");
    co_await ConflictsCallback(status, std::move(payload));
    engine::Log::Info("[PlayService] ConflictsCallback - done");
    // True whatever was found; a load without a usable record shows only in the log and in the
    // kept copy staying as it was.
    co_return true;
}

engine::Task<std::pair<bool, std::optional<GameSave>>> IosPlaySaveProvider::LoadData() {
    isLoadingInProcess = true;
    auto records = co_await FetchSavedGames();
    engine::Log::Info("[PlayService] FetchSavedGames - done");
    co_return co_await ResolveConflicts(std::move(records));
}

// The callback holds its own copy of the completion, and setting the result there resumes the wait
// below. A missing list is passed on as nullopt, which ResolveConflicts treats like an empty one.
engine::Task<std::optional<std::vector<SavedGameData>>> IosPlaySaveProvider::FetchSavedGames() {
    engine::Completion<std::optional<std::vector<SavedGameData>>> listed;
    SaveGameNativeExtensions::NativeFetchSavedGames(
        [listed](std::optional<std::vector<SavedGameData>> records) mutable {
            listed.TrySetResult(std::move(records));
        });
    co_return co_await listed;
}

// Keeps the raw bytes beside the decoded payload, because resolving a conflict hands the plug-in
// the winner's bytes as they were read.
engine::Task<IosPlaySaveProvider::Loaded> IosPlaySaveProvider::LoadGame(SavedGameData record) {
    engine::Completion<std::optional<engine::Bytes>> received;
    SaveGameNativeExtensions::NativeLoadGame(
        std::move(record), [received](std::optional<engine::Bytes> bytes) mutable {
            received.TrySetResult(std::move(bytes));
        });
    std::optional<engine::Bytes> bytes = co_await received;
    // Decoded before the bytes are moved into the result, since the view points into them.
    GameSave payload =
        GameSave::FromByteArray(bytes ? std::optional<engine::ByteView>(*bytes) : std::nullopt);
    co_return Loaded{std::move(payload), std::move(bytes)};
}

engine::Task<bool> IosPlaySaveProvider::Resolve(std::vector<SavedGameData> records,
                                                engine::Bytes chosen) {
    engine::Completion<bool> answered;
    SaveGameNativeExtensions::NativeResolveConflicts(
        std::move(records), std::move(chosen),
        [answered](bool success) mutable { answered.TrySetResult(success); });
    co_return co_await answered;
}

engine::Task<std::pair<bool, std::optional<GameSave>>> IosPlaySaveProvider::ResolveConflicts(
    std::optional<std::vector<SavedGameData>> records) {
    using Answer = std::pair<bool, std::optional<GameSave>>;
    engine::Log::Info("[PlayService] ResolveConflicts {}", ListText(records));
    if (!records || records->empty()) co_return Answer{false, std::nullopt};
    std::vector<SavedGameData> kept = Usable(*records, fileName);
    if (kept.empty()) co_return Answer{false, std::nullopt};
    // A single usable record is no conflict, so the plug-in is not asked to resolve anything.
    if (kept.size() == 1) {
        Loaded loaded = co_await LoadGame(kept.front());
        co_return Answer{true, std::move(loaded.payload)};
    }
    // Levels 12, 15 and 15 leave the first 15 as best: 12 is taken because nothing was there, 15
    // replaces it, and the last is not greater.
    std::optional<Loaded> best;
    for (const SavedGameData& record : kept) {
        engine::Log::Info("[PlayService] ParseData {}", record.name);
        Loaded loaded = co_await LoadGame(record);
        // On equal levels the earlier record stays best.
        if (!best || best->payload.LevelNumber() < loaded.payload.LevelNumber()) {
            best = std::move(loaded);
        }
    }
    // A winner without bytes leaves nothing to give the plug-in, so the load ends with no payload.
    if (!best || !best->bytes) co_return Answer{false, std::nullopt};
    bool resolved = co_await Resolve(*records, *best->bytes);
    engine::Log::Info("[PlayService] Resolve conflicts : {}", resolved);
    // The winner is the player's furthest progress whatever the plug-in made of the conflict:
    // dropping it here would let the next save write the device's lower level over it.
    co_return Answer{true, std::move(best->payload)};
}

// A failed or empty load skips the block and keeps the earlier copy, but the loading flag is
// lowered in both cases.
engine::Task<> IosPlaySaveProvider::ConflictsCallback(bool status,
                                                      std::optional<GameSave> payload) {
    engine::Log::Info("[PlayService] ConflictsCallback {} {}", status ? "True" : "False",
                      payload ? std::to_string(payload->LevelNumber()) : std::string());
    if (status && payload) {
        // A copy waits for the fetch only while it is ahead of the device.
        co_await MarkFetchIfAhead(payload->LevelNumber());
        gameSaveModel = std::move(payload);
    }
    isLoadingInProcess = false;
}

// Declines when Snapshot gives nothing. Otherwise true means that the bytes were handed to the
// plug-in, not that they were stored.
engine::Task<bool> IosPlaySaveProvider::SaveAllowed() {
    std::optional<engine::Bytes> bytes = co_await Snapshot();
    if (!bytes) co_return false;
    SaveGameNativeExtensions::NativeSaveGame(
        std::move(*bytes), fileName, [](std::optional<SavedGameData> record) {
            if (record) {
                engine::Log::Info("[PlayService] {} from {} at {}", record->name,
                                  record->deviceName, record->modificationDate);
            } else {
                engine::Log::Info("[PlayService] none");
            }
        });
    co_return true;
}

}  // namespace hm

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/bytes.h"
#include "platform/native_saved_games.h"

namespace hm {

// The game's half of the second platform's saved-games plug-in. A request records its listener
// and passes on to the native half; the native half answers through the entry points, from any
// thread, and each answer reaches its listener on the main thread. One request of each kind is
// in flight at a time: a second one before the answer gets "nothing" at once. Without a native
// half every request gets "nothing" at once.
class SaveGameNativeExtensions {
public:
    using RecordsListener = std::function<void(std::optional<std::vector<SavedGameData>>)>;
    using RecordListener = std::function<void(std::optional<SavedGameData>)>;
    using BoolListener = std::function<void(bool)>;
    using BytesListener = std::function<void(std::optional<engine::Bytes>)>;

    // Of the running application, before the first request.
    static void UseNative(std::shared_ptr<INativeSavedGames> native);

    static void NativeInit(RecordsListener conflictCallback, RecordListener modifiedCallback);
    static void NativeFetchSavedGames(RecordsListener callback);
    static void NativeResolveConflicts(std::vector<SavedGameData> records, engine::Bytes chosen,
                                       BoolListener callback);
    static void NativeDeleteGame(std::string name, BoolListener callback);
    static void NativeSaveGame(engine::Bytes data, std::string name, RecordListener callback);
    static void NativeLoadGame(SavedGameData record, BytesListener callback);

    // ---- entry points of the native half; any thread ----
    static void fetchSavesCompleteCalled(const SavedGameDataNative* records, std::uint32_t count);
    static void conflictCallbackCalled(const SavedGameDataNative* records, std::uint32_t count);
    static void resolveConflictCallbackCalled(bool success);
    static void modifiedCallbackCalled(const SavedGameDataNative* record);
    static void saveCompleteCalled(const SavedGameDataNative* record);
    static void deleteCompleteCalled(bool success);
    static void loadCompleteCalled(const std::uint8_t* data, std::int32_t length);

    // The conversions of the entry points.
    static std::optional<std::vector<SavedGameData>> ReadRecords(const SavedGameDataNative* records,
                                                                 std::uint32_t count);
    static std::optional<SavedGameData> ReadRecord(const SavedGameDataNative* record);
};

}  // namespace hm

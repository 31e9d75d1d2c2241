/*
 * Carries saved-game requests to a native plug-in and brings its answers back to the main thread.
 * A request claims its kind in Shared, setting a running flag and storing the callback under the
 * lock, then calls the plug-in with the lock released. The plug-in answers through an entry point,
 * which copies the native data, clears the flag if the kind has one, and posts the callback to the
 * scheduler. Requests reach Shared through the runtime, while entry points go through a weak
 * pointer and drop the answer when the application has gone.
 */
#include "services/cloud_save/save_game_native_extensions.h"

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// A record copied for the native side, with the texts it points to.
struct NativeBlock {
    std::string deviceName;
    std::string name;
    // Once filled, its pointers refer to the two strings above, so the block must stay where it
    // is: moving a short std::string can move its characters and leave the pointers dangling.
    SavedGameDataNative record{};
};

// The fields are guarded by `lock`, since requests and answers may come from different threads. A
// running flag covers the time from a request to its answer, while a callback slot keeps its
// function after the answer until the next accepted request of that kind swaps it out.
struct Shared {
    std::mutex lock;
    engine::Scheduler* scheduler = nullptr;  // none once the application has gone
    std::shared_ptr<INativeSavedGames> native;
    bool isInited = false;
    bool isRunningFetchGames = false;
    bool isRunningDeleteGame = false;
    bool isRunningSaveGame = false;
    bool isRunningLoadGame = false;
    bool isRunningResolveConflicts = false;
    SaveGameNativeExtensions::RecordsListener fetchGamesCallback;
    SaveGameNativeExtensions::RecordsListener conflictCallback;
    SaveGameNativeExtensions::RecordListener saveCallback;
    SaveGameNativeExtensions::RecordListener modifiedCallback;
    SaveGameNativeExtensions::BoolListener deleteCallback;
    SaveGameNativeExtensions::BoolListener resolveConflictCallback;
    SaveGameNativeExtensions::BytesListener loadCallback;
    std::unique_ptr<NativeBlock> loadBlock;
};

// The native side calls process-wide functions, so the running application's bridge is found
// through here.
std::mutex currentLock;
// Weak, so that this global does not keep the state of an ended application alive; Current() then
// yields null.
std::weak_ptr<Shared> current;

// Ties Shared to the application's lifetime. Copying is deleted because the destructor of a copy
// would clear the scheduler of a state still in use.
struct Owner {
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    Owner() {
        shared->scheduler = &engine::Runtime::Get().GetScheduler();
        std::lock_guard guard(currentLock);
        current = shared;
    }
    ~Owner() {
        std::lock_guard guard(shared->lock);
        // An answer may already hold its own shared pointer when the application ends. Taking the
        // lock waits for a post in progress, and the null scheduler makes SafeInvoke drop whatever
        // comes after.
        shared->scheduler = nullptr;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
};

Shared& Bridge() {
    return *engine::Runtime::Get().State<Owner>().shared;
}

std::shared_ptr<Shared> Current() {
    std::lock_guard guard(currentLock);
    return current.lock();
}

// Hands the action to the main thread; the caller does not wait. Called under the lock.
void SafeInvoke(Shared& shared, std::function<void()> action) {
    if (shared.scheduler && action) shared.scheduler->Post(std::move(action));
}

// Runs `take` under the lock and posts what it answers.
template <typename Take>
void Answer(Take take) {
    std::shared_ptr<Shared> shared = Current();
    if (!shared) return;
    // The mutex is not recursive and stays held while `take` runs, so `take` may only update flags
    // and build the action. A listener called from here that made a new request would lock the
    // same mutex again.
    std::lock_guard guard(shared->lock);
    SafeInvoke(*shared, take(*shared));
}

// Claims a kind of request: when none of its kind runs and a plug-in is installed, the
// callback is swapped into `slot` and `running` set. Answers the plug-in to call; null when
// the request is refused, and then `callback` is still whole for the refusal to answer with.
template <typename Callback>
std::shared_ptr<INativeSavedGames> Claim(bool Shared::* running, Callback Shared::* slot,
                                         Callback& callback) {
    Shared& shared = Bridge();
    std::lock_guard guard(shared.lock);
    // A second fetch while the first is in flight stops here, with the first call's callback and
    // flag untouched.
    if (shared.*running || !shared.native) return nullptr;
    std::swap(shared.*slot, callback);
    shared.*running = true;
    // The caller's share keeps the plug-in alive through the call, even if UseNative replaces it
    // meanwhile.
    return shared.native;
}

std::string Text(const char* text) {
    // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    return text ? std::string(text) : std::string();
}

}  // namespace

void SaveGameNativeExtensions::UseNative(std::shared_ptr<INativeSavedGames> native) {
    Shared& shared = Bridge();
    std::lock_guard guard(shared.lock);
    shared.native = std::move(native);
}

std::optional<SavedGameData> SaveGameNativeExtensions::ReadRecord(
    const SavedGameDataNative* record) {
    if (!record) return std::nullopt;
    return SavedGameData{.deviceName = Text(record->deviceName),
                         .name = Text(record->name),
                         .modificationDate = record->modificationDate};
}

std::optional<std::vector<SavedGameData>> SaveGameNativeExtensions::ReadRecords(
    const SavedGameDataNative* records, std::uint32_t count) {
    // Null and empty stay apart: a null array gives nullopt, the same as a refused request,
    // whereas a valid pointer with a count of 0 gives an empty list.
    if (!records) return std::nullopt;
    std::vector<SavedGameData> list;
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list.push_back(*ReadRecord(records + i));
    return list;
}

// ---- requests, main thread ----
// A request swaps its callback into the slot rather than moving it there: the call stays whole
// for the refusal below to answer with, and a stale callback dies outside the lock.

void SaveGameNativeExtensions::NativeInit(RecordsListener conflictCallback,
                                          RecordListener modifiedCallback) {
    Shared& shared = Bridge();
    std::shared_ptr<INativeSavedGames> native;
    {
        std::lock_guard guard(shared.lock);
        // isInited is set only when a plug-in is there, so a call made too early can be repeated
        // after UseNative. A call after a successful one leaves the first pair of callbacks in
        // place.
        if (!shared.isInited && shared.native) {
            std::swap(shared.conflictCallback, conflictCallback);
            std::swap(shared.modifiedCallback, modifiedCallback);
            shared.isInited = true;
            native = shared.native;
        }
    }
    if (!native) {
        if (conflictCallback) conflictCallback(std::nullopt);
        return;
    }
    // Called with the lock released, because a plug-in that answers on the spot enters an entry
    // point, which takes the same mutex. The other requests keep to this order too.
    native->Init();
}

void SaveGameNativeExtensions::NativeFetchSavedGames(RecordsListener callback) {
    auto native = Claim(&Shared::isRunningFetchGames, &Shared::fetchGamesCallback, callback);
    if (!native) {
        // A refusal is answered directly, before this method returns, unlike a real answer, which
        // arrives through the scheduler.
        if (callback) callback(std::nullopt);
        return;
    }
    native->FetchSavedGames();
}

void SaveGameNativeExtensions::NativeResolveConflicts(std::vector<SavedGameData> records,
                                                      engine::Bytes chosen, BoolListener callback) {
    auto native =
        Claim(&Shared::isRunningResolveConflicts, &Shared::resolveConflictCallback, callback);
    if (!native) {
        if (callback) callback(false);
        return;
    }
    native->ResolveConflicts(std::move(records), std::move(chosen));
}

void SaveGameNativeExtensions::NativeDeleteGame(std::string name, BoolListener callback) {
    auto native = Claim(&Shared::isRunningDeleteGame, &Shared::deleteCallback, callback);
    if (!native) {
        if (callback) callback(false);
        return;
    }
    native->DeleteGame(std::move(name));
}

void SaveGameNativeExtensions::NativeSaveGame(engine::Bytes data, std::string name,
                                              RecordListener callback) {
    auto native = Claim(&Shared::isRunningSaveGame, &Shared::saveCallback, callback);
    if (!native) {
        if (callback) callback(std::nullopt);
        return;
    }
    native->SaveGame(std::move(data), std::move(name));
}

void SaveGameNativeExtensions::NativeLoadGame(SavedGameData record, BytesListener callback) {
    // Claims its kind by hand instead of through Claim, because the block has to be filled under
    // the same lock that sets the flag.
    Shared& shared = Bridge();
    std::shared_ptr<INativeSavedGames> native;
    const SavedGameDataNative* block = nullptr;
    {
        std::lock_guard guard(shared.lock);
        if (!shared.isRunningLoadGame && shared.native) {
            std::swap(shared.loadCallback, callback);
            shared.isRunningLoadGame = true;
            // Kept until the answer: the native side reads it while it loads.
            shared.loadBlock = std::make_unique<NativeBlock>();
            shared.loadBlock->deviceName = std::move(record.deviceName);
            shared.loadBlock->name = std::move(record.name);
            // The pointers are taken only after both strings have reached the heap block; taken
            // from `record` before the move, they could dangle.
            shared.loadBlock->record = {.deviceName = shared.loadBlock->deviceName.c_str(),
                                        .name = shared.loadBlock->name.c_str(),
                                        .modificationDate = record.modificationDate};
            block = &shared.loadBlock->record;
            native = shared.native;
        }
    }
    if (!native) {
        if (callback) callback(std::nullopt);
        return;
    }
    // `block` points into shared.loadBlock. The running flag keeps a second load from replacing
    // that block before loadCompleteCalled frees it.
    native->LoadGame(block);
}

// ---- entry points, any thread ----

void SaveGameNativeExtensions::fetchSavesCompleteCalled(const SavedGameDataNative* records,
                                                        std::uint32_t count) {
    engine::Log::Info("[PlayService] fetchSavesCompleteCalled {}", fmt::ptr(records));
    // Copied before the entry point returns, since the listener runs later and must not depend on
    // the native array still being there.
    auto list = ReadRecords(records, count);
    Answer([&](Shared& shared) -> std::function<void()> {
        // Cleared before the listener is posted, so the listener can itself start the next fetch
        // without being refused.
        shared.isRunningFetchGames = false;
        if (!shared.fetchGamesCallback) return {};
        // The function is copied rather than reached through the slot, because a new request may
        // swap the slot before the posted action runs.
        return [callback = shared.fetchGamesCallback, list = std::move(list)] { callback(list); };
    });
}

void SaveGameNativeExtensions::conflictCallbackCalled(const SavedGameDataNative* records,
                                                      std::uint32_t count) {
    engine::Log::Info("[PlayService] conflictCallbackCalled {}", fmt::ptr(records));
    auto list = ReadRecords(records, count);
    Answer([&](Shared& shared) -> std::function<void()> {
        // There is no flag to clear: conflicts don't answer a request and may come repeatedly, so
        // the callback from NativeInit has to remain in its slot.
        if (!shared.conflictCallback) return {};
        return [callback = shared.conflictCallback, list = std::move(list)] { callback(list); };
    });
}

void SaveGameNativeExtensions::resolveConflictCallbackCalled(bool success) {
    Answer([&](Shared& shared) -> std::function<void()> {
        shared.isRunningResolveConflicts = false;
        if (!shared.resolveConflictCallback) return {};
        return [callback = shared.resolveConflictCallback, success] { callback(success); };
    });
}

void SaveGameNativeExtensions::modifiedCallbackCalled(const SavedGameDataNative* record) {
    engine::Log::Info("[PlayService] modifiedCallbackCalled {}", fmt::ptr(record));
    auto copy = ReadRecord(record);
    Answer([&](Shared& shared) -> std::function<void()> {
        if (!shared.modifiedCallback) return {};
        return [callback = shared.modifiedCallback, copy = std::move(copy)] { callback(copy); };
    });
}

void SaveGameNativeExtensions::saveCompleteCalled(const SavedGameDataNative* record) {
    auto copy = ReadRecord(record);
    Answer([&](Shared& shared) -> std::function<void()> {
        // Cleared before the callback is looked at, so a save requested with an empty listener
        // also ends and the next one is not refused.
        shared.isRunningSaveGame = false;
        if (!shared.saveCallback) {
            engine::Log::Info("Save complete called but there's no callback registered yet.");
            return {};
        }
        return [callback = shared.saveCallback, copy = std::move(copy)] { callback(copy); };
    });
}

void SaveGameNativeExtensions::deleteCompleteCalled(bool success) {
    Answer([&](Shared& shared) -> std::function<void()> {
        shared.isRunningDeleteGame = false;
        if (!shared.deleteCallback) return {};
        return [callback = shared.deleteCallback, success] { callback(success); };
    });
}

void SaveGameNativeExtensions::loadCompleteCalled(const std::uint8_t* data, std::int32_t length) {
    engine::Log::Info("[PlayService] loadCompleteCalled {}", fmt::ptr(data));
    // Null data leaves this as nullopt, while a valid pointer gives bytes that are present, if
    // perhaps empty: a length of 3 copies three bytes, and 0 or -1 both copy none.
    std::optional<engine::Bytes> bytes;
    // A negative length from the native side reads as no data rather than a huge copy.
    if (data) bytes.emplace(data, data + std::max<std::int32_t>(length, 0));
    Answer([&](Shared& shared) -> std::function<void()> {
        shared.isRunningLoadGame = false;
        // Freed under the same lock that clears the flag, so this answer can't free the block of a
        // load that starts right after it.
        shared.loadBlock.reset();
        if (!shared.loadCallback) return {};
        return [callback = shared.loadCallback, bytes = std::move(bytes)] { callback(bytes); };
    });
}

}  // namespace hm

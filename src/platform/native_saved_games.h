#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/bytes.h"

namespace hm {

// One saved game as the second platform's native side lays it out: three 8-byte members, texts
// as pointers to zero-terminated UTF-8. A native array of them steps by the record's size.
struct SavedGameDataNative {
    const char* deviceName;
    const char* name;
    double modificationDate;
};
static_assert(sizeof(SavedGameDataNative) == 24);

// The same saved game on the game's side.
struct SavedGameData {
    std::string deviceName;
    std::string name;
    double modificationDate = 0;
};

// The native half of the second platform's saved games: it takes the game's requests and
// answers each, later and on any thread, through the matching entry point of
// SaveGameNativeExtensions. Pointers it hands to an entry point need only live for that call;
// the record block of a load lives until the load's answer.
class INativeSavedGames {
public:
    virtual ~INativeSavedGames() = default;
    // Registers the game for conflict reports and changes made elsewhere.
    virtual void Init() = 0;
    virtual void FetchSavedGames() = 0;
    virtual void ResolveConflicts(std::vector<SavedGameData> records, engine::Bytes chosen) = 0;
    virtual void DeleteGame(std::string name) = 0;
    virtual void SaveGame(engine::Bytes data, std::string name) = 0;
    virtual void LoadGame(const SavedGameDataNative* record) = 0;
};

}  // namespace hm

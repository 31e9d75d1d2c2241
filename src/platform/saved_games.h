#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/io/bytes.h"

namespace hm {

// How a request to the saved-games service went. The game tests for Success only; the other
// values name the failure in log lines.
enum class SavedGameStatus {
    Success,
    NotAuthorized,
    NetworkError,
    InternalError,
    BadInput,
};
std::string_view StatusName(SavedGameStatus status);

// What the service tells about one opened saved game. The revision counts the commits the cloud
// has taken, so two opens of the same revision saw the same bytes.
struct SavedGameMetadata {
    std::string name;
    std::uint64_t revision = 0;
    std::string description;
    std::chrono::system_clock::time_point modified{};
};

// One side of a conflict: a version with its bytes, read ahead so the game can compare them.
struct SavedGameVersion {
    SavedGameMetadata metadata;
    engine::Bytes data;
};

// Which version of a conflict wins; the loser is dropped by the service.
enum class ConflictChoice { First, Second };

// Called on the main thread, once per conflict, before the open completes. The first version is
// the one the cloud holds; the second the one this device wrote while the cloud moved on.
using ConflictResolver =
    std::function<ConflictChoice(const SavedGameVersion& first, const SavedGameVersion& second)>;

struct SavedGameOpened {
    SavedGameStatus status = SavedGameStatus::InternalError;
    std::optional<SavedGameMetadata> metadata;
};

struct SavedGameRead {
    SavedGameStatus status = SavedGameStatus::InternalError;
    engine::Bytes data;
};

struct SavedGameWritten {
    SavedGameStatus status = SavedGameStatus::InternalError;
    std::optional<SavedGameMetadata> metadata;
};

// A change of an opened saved game's metadata; what is not set stays.
struct SavedGameChange {
    std::optional<std::string> description;
};

// The cloud's saved games of the signed-in player. Opens always resolve conflicts through the
// game's resolver and read the device's cache before the network. Every wait resumes on the
// main thread.
class ISavedGamesClient {
public:
    virtual ~ISavedGamesClient() = default;
    virtual engine::Task<SavedGameOpened> Open(std::string name, ConflictResolver resolver) = 0;
    // The bytes of the version an open answered.
    virtual engine::Task<SavedGameRead> Read(SavedGameMetadata game) = 0;
    // Writes the bytes and the change as the next version of an opened saved game.
    virtual engine::Task<SavedGameWritten> Commit(SavedGameMetadata game, SavedGameChange change,
                                                  engine::Bytes data) = 0;
};

struct SignInResult {
    bool success = false;
    std::string error;  // Why it failed, for the log.
};

// The platform's game services: sign-in of the local player and, where the platform has one,
// the saved-games client.
class IGameServices {
public:
    virtual ~IGameServices() = default;
    // Makes these services the game's social platform; once, before anything else.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual engine::Task<SignInResult> Authenticate() = 0;
    // Null where the platform offers no saved games.
    virtual ISavedGamesClient* SavedGames() = 0;
    // Whether the services' own app is on the device (reported in support mails).
    virtual bool IsServiceAppInstalled() = 0;
};

}  // namespace hm

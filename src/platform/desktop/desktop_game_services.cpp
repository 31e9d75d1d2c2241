#include "platform/desktop/desktop_game_services.h"

#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// One saved game as a file: in the cloud folder the current version, beside a device's data a
// commit that the cloud did not take, with the revision it was based on.
struct SavedGameFile {
    std::uint64_t revision = 0;
    std::string description;
    std::chrono::system_clock::time_point modified{};
    engine::Bytes data;

    static constexpr std::string_view TypeName = "SavedGame";
    static constexpr auto Fields =
        engine::Fields(engine::Field("revision", &SavedGameFile::revision),
                       engine::Field("description", &SavedGameFile::description),
                       engine::Field("modified", &SavedGameFile::modified),
                       engine::Field("data", &SavedGameFile::data));
};

// The name comes from the game, but it still must not lead out of the folders.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// Holds the cloud folder's lock, so that two devices never interleave a read and a write.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        _fd = ::open((folder / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (_fd >= 0 && ::flock(_fd, LOCK_EX) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~FolderLock() {
        if (_fd >= 0) ::close(_fd);  // Closing releases the lock.
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

// A missing file is a saved game that was never written. Bytes that are not a saved-game file
// are taken as its data, so the game judges them rather than the player losing the slot.
engine::Result<std::optional<SavedGameFile>> ReadGameFile(const fs::path& path) {
    if (!engine::Exists(path)) return std::optional<SavedGameFile>();
    auto bytes = engine::ReadFile(path);
    if (!bytes) return engine::Error{bytes.ErrorText()};
    auto file = engine::DecodeRecord<SavedGameFile>(*bytes);
    if (file) return std::optional<SavedGameFile>(std::move(*file));
    return std::optional<SavedGameFile>(SavedGameFile{.data = std::move(*bytes)});
}

engine::Status WriteGameFile(const fs::path& path, const SavedGameFile& file) {
    auto bytes = engine::EncodeRecord(file);
    if (!bytes) return engine::Error{bytes.ErrorText()};
    if (auto made = engine::CreateFolders(path.parent_path()); !made) return made;
    return engine::WriteFileAtomically(path, *bytes);
}

SavedGameMetadata MetadataOf(const std::string& name, const SavedGameFile& file) {
    return {.name = name,
            .revision = file.revision,
            .description = file.description,
            .modified = file.modified};
}

struct Paths {
    fs::path cloud;    // the saved game in the cloud folder
    fs::path pending;  // this device's commit that waits for the cloud
};

// What an open finds, read under the lock.
struct Found {
    SavedGameFile cloud;
    std::optional<SavedGameFile> pending;
};

engine::Result<Found> FindVersions(const Paths& paths) {
    FolderLock lock(paths.cloud.parent_path());
    if (!lock.Held()) return engine::Error{"the cloud folder cannot be locked"};
    auto cloud = ReadGameFile(paths.cloud);
    if (!cloud) return engine::Error{cloud.ErrorText()};
    auto pending = ReadGameFile(paths.pending);
    if (!pending) return engine::Error{pending.ErrorText()};
    return Found{.cloud = cloud->value_or(SavedGameFile{}), .pending = std::move(*pending)};
}

// Settles a conflict: the winner becomes the cloud's next version unless the cloud moved again
// since it was read (then none, and the open looks again). The device's commit is dropped.
engine::Result<std::optional<SavedGameFile>> Settle(const Paths& paths,
                                                    std::uint64_t expectedRevision,
                                                    std::optional<SavedGameFile> winner) {
    FolderLock lock(paths.cloud.parent_path());
    if (!lock.Held()) return engine::Error{"the cloud folder cannot be locked"};
    auto cloud = ReadGameFile(paths.cloud);
    if (!cloud) return engine::Error{cloud.ErrorText()};
    SavedGameFile current = cloud->value_or(SavedGameFile{});
    if (current.revision != expectedRevision) return std::optional<SavedGameFile>();
    if (winner) {
        winner->revision = current.revision + 1;
        if (auto written = WriteGameFile(paths.cloud, *winner); !written) {
            return engine::Error{written.ErrorText()};
        }
        current = *winner;
    }
    std::error_code ignored;
    fs::remove(paths.pending, ignored);
    return std::optional<SavedGameFile>(std::move(current));
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::optional<fs::path> cloudFolder, fs::path deviceFolder)
    : _cloudFolder(std::move(cloudFolder)), _deviceFolder(std::move(deviceFolder)) {}

std::optional<fs::path> DesktopGameServices::CloudFile(const std::string& name) const {
    if (!_cloudFolder || !IsPlainName(name)) return std::nullopt;
    return *_cloudFolder / name;
}

engine::Task<SignInResult> DesktopGameServices::Authenticate() {
    if (!_cloudFolder) co_return SignInResult{.error = "no cloud folder is set"};
    fs::path folder = *_cloudFolder;
    SignInResult result = co_await engine::RunOnWorker([folder] {
        if (auto made = engine::CreateFolders(folder); !made) {
            return SignInResult{.error = "the cloud folder cannot be reached: " + made.ErrorText()};
        }
        return SignInResult{.success = true};
    });
    _authenticated = result.success;
    co_return result;
}

engine::Task<SavedGameOpened> DesktopGameServices::Open(std::string name,
                                                        ConflictResolver resolver) {
    if (!IsPlainName(name)) co_return SavedGameOpened{.status = SavedGameStatus::BadInput};
    if (!_authenticated || !_cloudFolder) {
        co_return SavedGameOpened{.status = SavedGameStatus::NotAuthorized};
    }
    Paths paths{.cloud = *_cloudFolder / name,
                .pending = _deviceFolder / "SavedGames" / (name + ".pending")};
    // Another device may commit between our look and our settling; a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        auto found = co_await engine::RunOnWorker([paths] { return FindVersions(paths); });
        if (!found) {
            engine::Log::Warning("[SavedGames] Open failed: {}", found.ErrorText());
            co_return SavedGameOpened{.status = SavedGameStatus::NetworkError};
        }
        if (!found->pending) {
            co_return SavedGameOpened{.status = SavedGameStatus::Success,
                                      .metadata = MetadataOf(name, found->cloud)};
        }
        std::optional<SavedGameFile> winner = found->pending;
        if (found->pending->revision != found->cloud.revision) {
            SavedGameVersion first{MetadataOf(name, found->cloud), found->cloud.data};
            SavedGameVersion second{MetadataOf(name, *found->pending), found->pending->data};
            ConflictChoice choice = resolver ? resolver(first, second) : ConflictChoice::Second;
            if (choice == ConflictChoice::First) winner.reset();
        }
        std::uint64_t expected = found->cloud.revision;
        auto settled = co_await engine::RunOnWorker(
            [paths, expected, winner] { return Settle(paths, expected, winner); });
        if (!settled) {
            engine::Log::Warning("[SavedGames] Open failed: {}", settled.ErrorText());
            co_return SavedGameOpened{.status = SavedGameStatus::NetworkError};
        }
        if (*settled) {
            co_return SavedGameOpened{.status = SavedGameStatus::Success,
                                      .metadata = MetadataOf(name, **settled)};
        }
    }
    co_return SavedGameOpened{.status = SavedGameStatus::InternalError};
}

engine::Task<SavedGameRead> DesktopGameServices::Read(SavedGameMetadata game) {
    if (!IsPlainName(game.name)) co_return SavedGameRead{.status = SavedGameStatus::BadInput};
    if (!_authenticated || !_cloudFolder) {
        co_return SavedGameRead{.status = SavedGameStatus::NotAuthorized};
    }
    fs::path path = *_cloudFolder / game.name;
    std::uint64_t revision = game.revision;
    co_return co_await engine::RunOnWorker([path, revision] {
        FolderLock lock(path.parent_path());
        auto file = lock.Held() ? ReadGameFile(path) : engine::Error{"not locked"};
        if (!file) return SavedGameRead{.status = SavedGameStatus::NetworkError};
        SavedGameFile current = file->value_or(SavedGameFile{});
        // The version that was opened is gone: another device committed after the open.
        if (current.revision != revision)
            return SavedGameRead{.status = SavedGameStatus::InternalError};
        return SavedGameRead{.status = SavedGameStatus::Success, .data = std::move(current.data)};
    });
}

engine::Task<SavedGameWritten> DesktopGameServices::Commit(SavedGameMetadata game,
                                                           SavedGameChange change,
                                                           engine::Bytes data) {
    if (!IsPlainName(game.name)) co_return SavedGameWritten{.status = SavedGameStatus::BadInput};
    if (!_authenticated || !_cloudFolder) {
        co_return SavedGameWritten{.status = SavedGameStatus::NotAuthorized};
    }
    Paths paths{.cloud = *_cloudFolder / game.name,
                .pending = _deviceFolder / "SavedGames" / (game.name + ".pending")};
    SavedGameFile next{.revision = game.revision,
                       .description = change.description.value_or(game.description),
                       .modified = std::chrono::system_clock::now(),
                       .data = std::move(data)};
    std::string name = game.name;
    co_return co_await engine::RunOnWorker([paths, next, name]() mutable {
        FolderLock lock(paths.cloud.parent_path());
        if (!lock.Held()) return SavedGameWritten{.status = SavedGameStatus::NetworkError};
        auto cloud = ReadGameFile(paths.cloud);
        if (!cloud) return SavedGameWritten{.status = SavedGameStatus::NetworkError};
        std::uint64_t current = cloud->value_or(SavedGameFile{}).revision;
        if (current == next.revision) {
            next.revision = current + 1;
            if (!WriteGameFile(paths.cloud, next)) {
                return SavedGameWritten{.status = SavedGameStatus::NetworkError};
            }
            return SavedGameWritten{.status = SavedGameStatus::Success,
                                    .metadata = MetadataOf(name, next)};
        }
        // The cloud moved on since the open: keep the commit for the next open to settle.
        if (!WriteGameFile(paths.pending, next)) {
            return SavedGameWritten{.status = SavedGameStatus::InternalError};
        }
        return SavedGameWritten{.status = SavedGameStatus::Success,
                                .metadata = MetadataOf(name, next)};
    });
}

}  // namespace hm

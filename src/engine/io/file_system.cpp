/*
 * Moves whole files between memory and disk with POSIX calls, and walks folders with
 * std::filesystem, passing error codes to it. A write goes through CreateTemporary, WriteAll,
 * fsync, close and rename, in that order, while FileDescriptor closes the file on the early
 * returns. RemoveLeftoverTemporaries recognises the names that CreateTemporary makes, so the two
 * must change together. POSIX failures travel in errno until Failure turns them into text.
 */
#include "engine/io/file_system.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/log/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string SystemText(int error) {
    return std::error_code(error, std::system_category()).message();
}

// The default argument reads errno at the moment of the call, so call this before anything else
// can change errno. Pass the code explicitly when it comes from a std::error_code or was saved
// earlier.
Error Failure(std::string_view what, const fs::path& path, int error = errno) {
    return Error{fmt::format("{} {}: {}", what, path.string(), SystemText(error))};
}

// Closes the descriptor when the scope ends, unless it was closed already.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }

    int Get() const { return _fd; }
    // The descriptor is set to -1 before the result is known, so the destructor cannot close the
    // same number again after another thread has been given it. The result matters to a writer,
    // because some file systems report a failed write only at close.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

// One write may take fewer bytes than offered: if 4096 of 10000 go out, the loop continues with
// the remaining 5904. On false, errno still holds the cause for the caller, and part of the bytes
// may already be in the file.
bool WriteAll(int fd, ByteView bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// Opens a temporary file that no other writer can share: two threads saving the same record
// must not write into one temporary.
std::optional<std::pair<fs::path, int>> CreateTemporary(const fs::path& path) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path temporary = path;
        // The suffix is added to the full path, so the temporary lies in the target's folder and
        // rename stays within one file system. Padding to eight digits keeps the length that
        // IsTemporaryName expects: 0xbeef gives ".tmp-0000beef".
        temporary += fmt::format(".tmp-{:08x}", random());
        // O_EXCL makes the open fail with EEXIST when the name is taken, and that alone leads to
        // another random name. Other errors would recur, so they end the attempts at once.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return std::pair{temporary, fd};
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace

namespace {

// The name CreateTemporary gives: the target's name, ".tmp-" and eight hex digits.
bool IsTemporaryName(const std::string& name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kDigits = 8;
    // Refuses a bare suffix with no target name before it, and keeps the unsigned subtraction
    // below from wrapping. For "a.tmp-0123abcd", 14 characters, the mark starts at 14 - 8 - 5 = 1.
    if (name.size() <= kMark.size() + kDigits) return false;
    std::size_t mark = name.size() - kDigits - kMark.size();
    if (name.compare(mark, kMark.size(), kMark) != 0) return false;
    return std::all_of(name.end() - kDigits, name.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// A folder that cannot be opened gives 0, and an error while walking ends the walk with the count
// so far.
int RemoveLeftoverTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Separate error codes for the kind and the removal keep trouble with one entry from
        // ending the loop, which stops on `error`.
        std::error_code kind;
        if (!it->is_regular_file(kind) || !IsTemporaryName(it->path().filename().string()))
            continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

Status WriteFileAtomically(const fs::path& path, ByteView bytes) {
    auto created = CreateTemporary(path);
    if (!created) return Failure("Cannot create a file beside", path);
    auto [temporary, fd] = *created;
    FileDescriptor file(fd);
    auto abandon = [&](std::string_view what) {
        // Saved first, because unlink may overwrite errno and the message would then name the
        // wrong cause.
        int error = errno;
        ::unlink(temporary.c_str());
        return Failure(what, path, error);
    };
    if (!WriteAll(file.Get(), bytes)) return abandon("Cannot write");
    // The bytes must reach the disk before the rename does; otherwise a power cut could leave the
    // final name on a file whose contents were not yet stored.
    if (::fsync(file.Get()) != 0) return abandon("Cannot sync");
    if (!file.Close()) return abandon("Cannot close");
    // On one file system rename replaces the target in a single step, so a reader opening the path
    // finds either the old file or the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("Cannot replace");

    // The new file is in place by now; a folder that cannot be synced (some file systems refuse
    // it) only weakens what survives a power cut, so it is no reason to report a failure.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // Syncing the folder stores the rename itself, since the name belongs to the folder and not to
    // the file. A bare file name has an empty parent path, hence "." above.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
        Log::Warning("Cannot sync the folder of {}: {}", path.string(), SystemText(errno));
    }
    return Success();
}

Status WriteFileAtomically(const fs::path& path, std::string_view text) {
    return WriteFileAtomically(path, AsBytes(text));
}

// A file of exactly maxBytes is accepted. The limit is checked twice: against the reported size,
// before memory is reserved, and against the bytes really read.
Result<Bytes> ReadFile(const fs::path& path, std::uint64_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Failure("Cannot open", path);
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0) return Failure("Cannot read", path);
    // A folder can be opened read-only too, so the kind has to be checked after opening.
    if (!S_ISREG(status.st_mode)) return Error{fmt::format("Not a file: {}", path.string())};
    auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) {
        return Error{fmt::format("{} holds {} bytes, more than the {} allowed", path.string(), size,
                                 maxBytes)};
    }
    // The size is only a hint: the file may change while it is read.
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(size));
    std::uint8_t chunk[1 << 16];
    while (true) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure("Cannot read", path);
        }
        if (got == 0) break;
        // Catches a file that grew after fstat. The check comes before the insert, so the result
        // does not exceed the limit even for a moment.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            return Error{fmt::format("{} grew past the {} bytes allowed", path.string(), maxBytes)};
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Status CreateFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Failure("Cannot create the folder", folder, error.value());
    return Success();
}

Status DeleteFolderContents(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return Success();
    // The loop ends on an error as well as at the end of the folder, so the check after it tells a
    // failed listing from a finished one.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // For a symbolic link this removes the link and leaves its target alone.
        fs::remove_all(entry->path(), error);
        if (error) return Failure("Cannot delete", entry->path(), error.value());
    }
    if (error) return Failure("Cannot list the folder", folder, error.value());
    return Success();
}

Result<std::vector<std::string>> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kindError;
        if (entry->is_regular_file(kindError)) names.push_back(entry->path().filename().string());
    }
    if (error) return Failure("Cannot list the folder", folder, error.value());
    // Folder iteration has no defined order. This one compares characters, so "10.json" comes
    // before "2.json".
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uint64_t> FreeSpace(const fs::path& path) {
    struct statvfs figures{};
    if (::statvfs(path.c_str(), &figures) != 0) return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 give 4096000 bytes. The cast
    // comes first so that the product is computed in 64 bits.
    return static_cast<std::uint64_t>(figures.f_bavail) * figures.f_frsize;
}

Result<fs::path> MoveAside(const fs::path& path) {
    // Tries the numbers 1 to 999 in turn: with ".damaged-1" taken, the file becomes ".damaged-2".
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += fmt::format(".damaged-{}", n);
        // Never replaces an earlier damaged copy, even if another thread picks the same name.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno == EEXIST) continue;
        // These two codes mean that the file system or the kernel does not support the no-replace
        // rename. Any other error is final.
        if (errno != EINVAL && errno != ENOSYS) return Failure("Cannot move aside", path);
        // A file system without the no-replace rename: linking fails on an existing name too.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno != EEXIST) return Failure("Cannot move aside", path);
    }
    return Error{fmt::format("Too many damaged copies of {}", path.string())};
}

}  // namespace engine

/*
 * Puts bytes on disk under a temporary name, syncs them and only then renames the file to its
 * target. The order matters: a crash before the rename leaves the old target as it was.
 */
#include "file_output.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace backend {

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                bool privateFile) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A rename works only within one filesystem, so the temporary sits in the target's folder. The
    // process id keeps two processes writing the same target apart.
    std::filesystem::path temporary =
        folder / fmt::format(".{}.{}.tmp", path.filename().string(), static_cast<long>(getpid()));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                  privateFile ? 0600 : 0644);
    if (fd < 0)
        return fmt::format("cannot create {}: {}", temporary.string(), std::strerror(errno));
    size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop continues from what was accepted; a
        // signal before any byte just means another try.
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Copied first, since close and unlink can change errno.
            std::string reason = std::strerror(errno);
            close(fd);
            unlink(temporary.c_str());
            return fmt::format("cannot write {}: {}", temporary.string(), reason);
        }
        written += static_cast<size_t>(n);
    }
    // Some filesystems report a failed write only at close, so its result counts too.
    if (fsync(fd) != 0 || close(fd) != 0) {
        unlink(temporary.c_str());
        return fmt::format("cannot sync {}", temporary.string());
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        return fmt::format("cannot rename to {}: {}", path.string(), reason);
    }
    // The rename itself lasts only once the folder is synced.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return {};
}

}  // namespace backend

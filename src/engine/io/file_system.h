#pragma once

// Whole-file reads and writes and the folder operations the game needs. Every file the game
// writes goes through WriteFileAtomically, so a crash or a full disk never leaves half a file.
// The functions keep no state of their own and may be called from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/io/bytes.h"

namespace engine {

// Larger files are refused rather than read into memory.
inline constexpr std::uint64_t DefaultReadLimit = 256ull << 20;

// Writes a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder.
// The folder must exist. On failure the previous file, if any, is left as it was.
Status WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

Result<Bytes> ReadFile(const std::filesystem::path& path,
                       std::uint64_t maxBytes = DefaultReadLimit);

bool Exists(const std::filesystem::path& path);

// Creates the folder and any missing parents; an existing folder is success.
Status CreateFolders(const std::filesystem::path& folder);

// Removes everything inside the folder and keeps the folder. A missing folder is success and
// is not created.
Status DeleteFolderContents(const std::filesystem::path& folder);

// Names of the regular files directly inside the folder, sorted.
Result<std::vector<std::string>> ListFiles(const std::filesystem::path& folder);

// Bytes available to the program on the file system that holds `path`; empty when the system
// gives no figure, which callers must not mistake for a full disk.
std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& path);

// Removes, anywhere under the folder, the temporaries that WriteFileAtomically leaves behind
// when the process dies between creating one and renaming it; nothing else ever removes them,
// so every crash would add one. Call before anything writes there. Answers how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Renames an unreadable file to the first free sibling name "<name>.damaged-<n>", so that
// replacing it keeps the old bytes for a later look. Answers the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);

}  // namespace engine

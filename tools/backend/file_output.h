#pragma once

// Writing files so that a reader never sees half of one: a temporary file beside the target,
// synced, then renamed over it.

#include <filesystem>
#include <string>
#include <string_view>

namespace backend {

// Answers an empty text on success, else what went wrong. `privateFile` makes the file
// readable by its owner only, for files that hold a secret.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                bool privateFile = false);

}  // namespace backend

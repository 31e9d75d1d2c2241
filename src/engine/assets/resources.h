#pragma once

// The built-in resources: files staged beside the program at build time (share/harrowmere
// next to the bin folder). A resource is named by its path below that folder, with or without
// its extension, since the game names pictures and texts without saying what kind of file they
// are. Immutable once made, so any thread may read through it.

#include <filesystem>
#include <string_view>

#include "engine/base/result.h"
#include "engine/io/bytes.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path folder);

    // The folder staged beside the running program.
    static Result<Resources> BesideProgram();

    const std::filesystem::path& Folder() const { return _folder; }

    // "DefaultLevel/Level1Up" finds DefaultLevel/Level1Up.svg when that is the only file of
    // that name. Names that climb out of the folder are refused.
    Result<Bytes> Read(std::string_view name) const;

private:
    Result<std::filesystem::path> Locate(std::string_view name) const;

    std::filesystem::path _folder;
};

}  // namespace engine

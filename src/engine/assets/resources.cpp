/*
 * Finds built-in files by name below one folder and reads them whole. BesideProgram works out that
 * folder from the running executable, and Read passes each name through Locate before it touches a
 * file. Locate prefers an exact file name and otherwise looks for a single file whose name without
 * extension matches.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include "engine/io/file_system.h"

namespace engine {
namespace fs = std::filesystem;

Resources::Resources(fs::path folder) : _folder(std::move(folder)) {}

Result<Resources> Resources::BesideProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return Error{fmt::format("Cannot find the running program: {}", error.message())};
    // Two steps up from the program: /opt/game/bin/app gives /opt/game, and the share folder is
    // looked for there.
    fs::path folder = program.parent_path().parent_path() / "share" / "harrowmere";
    if (!fs::is_directory(folder, error)) {
        return Error{
            fmt::format("The built-in resources are missing: no folder {}", folder.string())};
    }
    return Resources(std::move(folder));
}

Result<fs::path> Resources::Locate(std::string_view name) const {
    fs::path relative(name);
    bool climbs = false;
    // Whole path parts are compared, so "a..b" is accepted, while "a/../b" is refused even though
    // it would stay inside the folder.
    for (const auto& part : relative) climbs = climbs || part == "..";
    if (name.empty() || relative.is_absolute() || climbs || name.find('\0') != name.npos) {
        return Error{fmt::format("Not a resource name: \"{}\"", name)};
    }
    fs::path exact = _folder / relative;
    std::error_code error;
    if (fs::is_regular_file(exact, error)) return exact;

    // Only the name's own folder is searched, not those below it. A folder that cannot be listed
    // ends the loop at once and is reported as no such resource.
    fs::path folder = exact.parent_path();
    fs::path found;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().stem() != relative.filename() || !entry->is_regular_file(error)) {
            continue;
        }
        if (!found.empty()) {
            return Error{fmt::format("The resource name {} is ambiguous: {} and {}", name,
                                     found.filename().string(), entry->path().filename().string())};
        }
        found = entry->path();
    }
    if (found.empty()) return Error{fmt::format("No built-in resource {}", name)};
    return found;
}

Result<Bytes> Resources::Read(std::string_view name) const {
    auto path = Locate(name);
    if (!path) return Error{path.ErrorText()};
    auto bytes = ReadFile(*path);
    if (!bytes) return Error{fmt::format("The built-in resource {}: {}", name, bytes.ErrorText())};
    return bytes;
}

}  // namespace engine

#pragma once

// The kill harness: the game plays in a child process and is killed with SIGKILL at a random
// moment, again and again on one data folder; after each kill every file must be whole (the old
// or the new one, never a mix) and the game must start with the progress the disk holds. The
// disk check plays on a full and on a read-only file system (real mounts, so it needs root):
// the failures must be logged, and nothing stored before may be destroyed.

#include <cstdint>
#include <filesystem>
#include <string>

namespace soak {

struct KillOptions {
    int rounds = 200;
    std::uint64_t seed = 1;
    bool verbose = false;
    std::filesystem::path backend, folder, self;
};

// The child's side: plays (or, with checkOnly, only starts the game and checks that it gets to
// the lobby with the progress on the disk) in `folder`, against the running backend.
struct PlayInOptions {
    std::uint64_t seed = 1;
    double minutes = 20;
    std::string settingsFile;
    std::filesystem::path folder;
    bool checkOnly = false;
};

int RunKills(const KillOptions& options);
int RunDiskFaults(const KillOptions& options);
int PlayIn(const PlayInOptions& options);

}  // namespace soak

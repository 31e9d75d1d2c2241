#pragma once

// The floor the game is measured against: the least an SDL program does to show the same level.
// It opens the same window with the same choice of renderer, decodes the level's two pictures
// into textures and draws them where the level shows them, with nothing else on screen.

#include <cstdint>
#include <filesystem>

namespace bench {

struct FloorOptions {
    std::int64_t startedNs = 0;  // when the parent started this process, MonotonicNs()
    std::filesystem::path bundle;
    int width = 540, height = 960;
};

// Prints one JSON line of figures on standard output; answers the exit code.
int RunFloor(const FloorOptions& options);

}  // namespace bench

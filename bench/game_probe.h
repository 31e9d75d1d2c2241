#pragma once

// The game measured as players run it: the release Application on the real SDL host, played by
// the benchmark's own player through injected taps and wheel turns that go through the game's
// real hit testing. Each probe prints one JSON line of figures on standard output.

#include <cstdint>
#include <filesystem>

namespace bench {

struct GameOptions {
    std::int64_t startedNs = 0;  // when the parent started this process, MonotonicNs()
    std::filesystem::path dataFolder;
    std::filesystem::path settings;
    int width = 540, height = 960;
    int levels = 200;
};

// Process start to the first frame that shows anything of the game.
int RunStartProbe(const GameOptions& options);
// The first start's screens, a level zoomed with its effects running, level openings, memory
// over many levels and the CPU of a still lobby.
int RunPlayProbe(const GameOptions& options);

}  // namespace bench

#pragma once

// The game's short sound clips: the four that every screen shares (button click, a found
// difference, a miss, the win) and the small effects of the boosters, rewards and popups.

#include <string>
#include <vector>

#include "synth.h"

namespace sounds {

struct Clip {
    std::string name;  // File name without extension.
    Buffer sound;
};

std::vector<Clip> RenderClips();

}  // namespace sounds

#pragma once

// The background music: a few calm loops in the storybook mood, each a simple chord progression
// with a soft melody over it. A loop's last bar flows into its first without a seam.

#include <cstddef>
#include <string>
#include <vector>

#include "synth.h"

namespace sounds {

struct Track {
    std::string name;  // File name without extension; the playlist plays them in name order.
    Buffer sound;
};

size_t TrackCount();

// Tracks are independent of each other, so they can be rendered side by side.
Track RenderTrack(size_t index);

}  // namespace sounds

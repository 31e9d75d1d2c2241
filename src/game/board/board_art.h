#pragma once

// The board's art: the built-in SVG drawings of the markers, the spotlight, the trail and the
// progress strip, each also in its frozen colours, rasterised for the screen's real density.

#include <memory>

#include "engine/async/task.h"
#include "engine/ui/sprite.h"

namespace hm {

struct BoardArt {
    std::shared_ptr<engine::Sprite> ring, ringFrozen;
    std::shared_ptr<engine::Sprite> miss;
    std::shared_ptr<engine::Sprite> spotlight;
    std::shared_ptr<engine::Sprite> glow, glowFrozen;
    std::shared_ptr<engine::Sprite> slotEmpty, slotEmptyFrozen, slotFilled, slotFilledFrozen;
    std::shared_ptr<engine::Sprite> frame;
    std::shared_ptr<engine::Sprite> frost;

    // Art that cannot be read is logged and left null: the board still plays without it.
    static engine::Task<BoardArt> Load(float pixelsPerUnit);
};

}  // namespace hm

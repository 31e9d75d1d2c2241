#pragma once

#include <chrono>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace hm {

// The seconds a miss cost ("-05s"), shown on a copy of the board's hidden time label: the copy
// appears under `content` at full strength and fades to `fadeTo` over three seconds, then goes.
// Answers the copy, for a board that moves it as well; null when there is no label or place.
engine::Node* SpawnMissClickTime(engine::Text* source, engine::Node* content,
                                 std::chrono::milliseconds time, float fadeTo);

}  // namespace hm

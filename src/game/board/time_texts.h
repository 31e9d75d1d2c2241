#pragma once

// The time texts of a board screen: the countdown over the board and the seconds a miss cost.

#include <chrono>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace hm {

// The countdown as "mm:ss": the minutes and seconds of the time left, never below 00:00.
std::string FormatCountdown(std::chrono::milliseconds left);

// The seconds a miss cost ("-05s"), shown on a copy of the board's hidden time label: the copy
// appears under `content` at full strength and fades to `fadeTo` over three seconds, then goes.
// Answers the copy, for a board that moves it as well; null when there is no label or place.
engine::Node* SpawnMissClickTime(engine::Text* source, engine::Node* content,
                                 std::chrono::milliseconds time, float fadeTo);

// Takes away every copy still under `content`, leaving the label they are copied from.
void ClearMissClickTimes(const engine::Text* source, engine::Node& content);

}  // namespace hm

#pragma once

// The scene "Game": the heads-up display along the top (pause, hint, the countdown's place,
// freeze, coins), the progress strip's place under it, the board filling what height is left,
// and the banner's space along the bottom, so that nothing covers the pictures.

#include <functional>

#include "engine/scene/scene.h"

namespace hm {

// The places the board's own layout fills in.
struct GameSceneAreas {
    engine::Node& root;   // the screen's root, which carries the ViewRoot
    engine::Node& board;  // the two pictures, one above the other
    engine::Node& strip;  // the progress strip
    engine::Node& timer;  // the countdown text, in the middle of the HUD
};

using BoardBuilder = std::function<void(const GameSceneAreas& areas)>;

// Builds the scene; the board's layout comes from `buildBoard` (none leaves the places empty).
void BuildGameScene(engine::Scene& scene, const BoardBuilder& buildBoard);

}  // namespace hm

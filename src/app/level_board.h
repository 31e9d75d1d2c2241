#pragma once

// The level screen's scene "Game" with the game's own difference board in it, and the board as
// the level's controller drives it: the board's controller over the view that the scene's
// layout built.

#include <memory>

#include "engine/scene/scene.h"
#include "game/level/level_board.h"

namespace hm {

class ViewRoot;

void RegisterGameScene(engine::SceneManager& scenes);
// The board of the level screen under this root; none (logged) when the screen has none.
std::unique_ptr<ILevelBoard> MakeLevelBoard(ViewRoot& root);

}  // namespace hm

#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace engine {

// The first node of that name that is shown (active and not destroyed) in the loaded scenes,
// depth first, the persistent scene's first; null when none is. What a player would see, for
// code that drives the game from outside.
Node* FindShown(const SceneManager& scenes, std::string_view name);

}  // namespace engine

#pragma once

// The "Lobby" scene: the main screen between levels, declared with the look kit.

#include <functional>

#include "engine/scene/scene.h"

namespace hm {

class GameModsItem;

// Builds the lobby into a fresh scene.
void BuildLobbyScene(engine::Scene& scene);
// Registers the builder under the scene name the lobby module loads.
void RegisterLobbyScene(engine::SceneManager& scenes);

// Builds the mode tile under the parent in place of the daily challenge's own tile (a test's
// stand-in, or another mode's).
using DailyTileBuilder = std::function<GameModsItem&(engine::Node& parent)>;
void SetDailyTileBuilder(DailyTileBuilder builder);

}  // namespace hm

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

// Builds the daily challenge's tile under the parent. The daily mode brings its own; until it
// does, the lobby shows a plain tile that asks for the daily mode when pressed.
using DailyTileBuilder = std::function<GameModsItem&(engine::Node& parent)>;
void SetDailyTileBuilder(DailyTileBuilder builder);

}  // namespace hm

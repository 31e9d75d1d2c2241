#pragma once

// The scene "Game": the heads-up display along the top (pause, hint, freeze, coins), the board
// below it (level name and countdown, the two pictures as wide as the height allows, the
// progress strip), and the banner's band along the bottom, kept free so that the banner never
// covers the pictures.

#include <vector>

#include "engine/scene/scene.h"
#include "ui/views/popup_manager.h"

namespace hm {

void BuildGameScene(engine::Scene& scene);
// Registers the scene builder under the level screen's scene name.
void RegisterGameScene(engine::SceneManager& scenes);

// Builds the templates of the level's popups (pause, time is up, level and stage complete)
// under `templates`, an inactive node that outlives scene loads, and answers them for the
// popup layer's list.
std::vector<ViewSource> BuildLevelPopups(engine::Node& templates);

}  // namespace hm

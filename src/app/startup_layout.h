#pragma once

// What the two start-up scenes look like: the game's name on the paper while the services
// start, and the same page with a line that the game is loading. Each answers the scene's root,
// on which the scene's component goes.

#include "engine/scene/scene.h"

namespace hm {

engine::Node& BuildSplashLayout(engine::Scene& scene);
engine::Node& BuildLoadingScreenLayout(engine::Scene& scene);

}  // namespace hm

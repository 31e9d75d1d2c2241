#pragma once

// Composes a scene of a theme: objects placed in the zones where they belong, smaller and
// higher further back, spaced so that they read as a place and not as a pile.

#include "random.h"
#include "scene.h"

namespace backend {

Scene ComposeScene(const Theme& theme, Random random);

}  // namespace backend

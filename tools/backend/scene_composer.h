#pragma once

// Composes a scene of a theme: objects placed in the zones where they belong, smaller and
// higher further back, spaced so that they read as a place and not as a pile.

#include "random.h"
#include "scene.h"

namespace backend {

// `crowding` multiplies the number of objects of every zone, for levels that need room for
// many differences.
Scene ComposeScene(const Theme& theme, Random random, double crowding = 1);

}  // namespace backend

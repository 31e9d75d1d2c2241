#pragma once

// A plain coloured screen that shows the window, the scaling and where taps land, until the
// game's first scene takes its place.

#include <string_view>

#include "engine/scene/scene.h"

namespace hm {

inline constexpr std::string_view PlaceholderSceneName = "Placeholder";
void RegisterPlaceholderScene(engine::SceneManager& scenes);

}  // namespace hm

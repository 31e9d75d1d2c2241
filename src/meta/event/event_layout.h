#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace hm {

// The event's scene as its resources bundle names it.
inline constexpr std::string_view kEventSceneName = "Event";

// Registers the event's scene, the step button and the three popup templates, and the module's
// settings asset. Safe to call again.
void RegisterEventScreen(engine::SceneManager& scenes);

void BuildEventScene(engine::Scene& scene);
engine::Node& BuildStepButton(engine::Node& parent);
engine::Node& BuildEventLevelFinishedPopup(engine::Node& parent);
engine::Node& BuildEventRewardPopup(engine::Node& parent);
engine::Node& BuildEventStartedPopup(engine::Node& parent);

}  // namespace hm

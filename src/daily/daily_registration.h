#pragma once

// What the application installs of the daily challenge at start: its settings asset, its
// scenes, and the templates of its popups for the popup layer.

#include <vector>

#include "engine/scene/scene.h"

namespace hm::daily {

using TemplateBuilder = engine::Node& (*)(engine::Node& parent);

// The settings asset and the scenes "Daily", "Bonus" and "BonusGame".
void RegisterDailyScenes(engine::SceneManager& scenes);
// The explainer, the month-complete popup, the bonus result and the invitation.
std::vector<TemplateBuilder> DailyPopupTemplates();

}  // namespace hm::daily

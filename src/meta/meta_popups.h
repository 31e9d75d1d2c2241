#pragma once

// The layouts of the meta features' popups, for the application's list of popups: each builds
// one popup's template under the parent and answers its root, which holds the popup component.
// RegisterMetaTemplates adds the templates that the popups copy by name (the quest row).

#include "engine/scene/node.h"

namespace hm {

engine::Node& BuildChestPopup(engine::Node& parent);
engine::Node& BuildShopPopup(engine::Node& parent);
engine::Node& BuildFreeBoosterPopup(engine::Node& parent);
engine::Node& BuildDailyQuestPopup(engine::Node& parent);
engine::Node& BuildDailyQuestPanel(engine::Node& parent);
engine::Node& BuildDailyQuestNotificationPopup(engine::Node& parent);
engine::Node& BuildOldSettingsPopup(engine::Node& parent);
engine::Node& BuildSettingsPopup(engine::Node& parent);
engine::Node& BuildCrossPromoPopup(engine::Node& parent);
engine::Node& BuildConnectionProblemPopup(engine::Node& parent);

void RegisterMetaTemplates();

}  // namespace hm

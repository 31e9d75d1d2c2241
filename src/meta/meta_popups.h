#pragma once

// The popups of the meta features for the application's popup layer. MetaPopups builds every
// layout once per run, under a hidden root of the scene that outlives scene loads, registers the
// templates the popups copy by name (the quest row), and answers one source per popup for
// look::InstallPopupLayer. The Build functions each lay out one popup under the parent and answer
// its root, which holds the popup component.

#include <vector>

#include "engine/scene/node.h"
#include "ui/views/popup_manager.h"

namespace hm {

std::vector<ViewSource> MetaPopups();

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

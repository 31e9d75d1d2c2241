#pragma once

// The layouts of the main flow's popups, for the application's list of popups.

#include <vector>

#include "ui/views/popup_manager.h"

namespace hm {

engine::Node& BuildExitPopup(engine::Node& parent);
engine::Node& BuildAllLevelsCompletePopup(engine::Node& parent);
engine::Node& BuildWelcomePopup(engine::Node& parent);

// The three popups built under `originals` (an inactive holder the popup service copies from).
std::vector<ViewSource> MainFlowPopups(engine::Node& originals);

}  // namespace hm

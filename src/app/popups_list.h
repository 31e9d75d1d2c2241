#pragma once

// The popups of the game that the popup service makes when it starts, one instance each: the
// level's, the win popups, the meta features', the daily challenge's and the three consent
// popups that no flow opens. Their originals are built once, hidden, in the scene that outlives
// scene loads.

#include <vector>

#include "ui/views/popup_manager.h"

namespace hm {

std::vector<ViewSource> PopupsList();

}  // namespace hm

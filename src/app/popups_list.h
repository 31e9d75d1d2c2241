#pragma once

// The popups of the game that the popup service makes when it starts, one instance each. The
// features hand in theirs through their registration functions.

#include <vector>

#include "ui/views/popup_manager.h"

namespace hm {

std::vector<ViewSource> PopupsList();

}  // namespace hm

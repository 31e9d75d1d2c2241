#pragma once

// The themes one by one; themes.cpp lists them in the order level numbers use.

#include "theme.h"

namespace backend {

Theme FarmTheme();
Theme CampTheme();
Theme WinterTheme();
Theme HarbourTheme();
Theme ReefTheme();
Theme KitchenTheme();
Theme MarketTheme();
Theme SpaceTheme();

}  // namespace backend

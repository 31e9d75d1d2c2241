#include "themes.h"

namespace backend {

const std::vector<Theme>& Themes() {
    // Outdoor, water and indoor themes alternate, so that neighbouring levels look unalike.
    static const std::vector<Theme> themes = {FarmTheme(),   ReefTheme(),    KitchenTheme(),
                                              WinterTheme(), HarbourTheme(), MarketTheme(),
                                              CampTheme(),   SpaceTheme()};
    return themes;
}

}  // namespace backend

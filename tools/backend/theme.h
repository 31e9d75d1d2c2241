#pragma once

// A Theme is one kind of place a level can show: the scenery drawn behind, and the zones where
// its objects belong (fish in the water, jars on the shelves, animals on the grass), each with
// the emoji that may stand there and how their size follows the depth.

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "random.h"

namespace backend {

struct Prop {
    char32_t emoji = 0;
    double size = 1;      // height in units at the nearest depth of its zone
    int kin = 0;          // props of a zone with the same kin can stand in for each other
    bool mirrors = true;  // false for symmetric glyphs, which a mirror would leave unchanged
};

struct Zone {
    // Where the objects' resting line may lie, as shares of the picture's width and height.
    double left = 0, right = 1, top = 0, bottom = 1;
    // Objects at the top of the zone are further back: smaller, and drawn first.
    double farScale = 1, nearScale = 1;
    int minCount = 0, maxCount = 0;
    int layer = 0;         // zones of a lower layer are drawn first, whatever their depth
    double shadow = 0.3;   // darkness of the contact shadow, 0 for none (things in the air)
    double spacing = 0.8;  // how close two objects of the zone may stand, as a share of width
    bool hangs = false;    // the zone's line is the top of its objects, not their foot
    double grouping =
        0.4;          // how often an object joins one already placed rather than standing alone
    double haze = 0;  // how far the furthest objects fade into the air
    std::vector<Prop> props;
};

struct Theme {
    std::string name;
    void (*paintScenery)(cairo_t* cr, Random& random) = nullptr;
    std::vector<Zone> zones;
    double vignette = 0.2;           // darkening of the edges, over the objects too
    uint32_t hazeColour = 0xffffff;  // the colour of the air that far objects fade into
};

// Every theme, in a fixed order that level numbers index.
const std::vector<Theme>& Themes();

}  // namespace backend

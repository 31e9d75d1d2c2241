#pragma once

// A Scene is one picture before it is drawn: the theme's scenery and the objects placed in it.
// The two pictures of a level are two scenes that differ only in the objects changed.

#include <cstdint>
#include <memory>
#include <vector>

#include "fairness_check.h"
#include "image.h"
#include "theme.h"

namespace backend {

struct Placed {
    char32_t emoji = 0;
    double x = 0;         // centre, in pixels
    double baseline = 0;  // the line it rests on, in pixels from the top
    double height = 0;    // in pixels
    double shadow = 0;
    double haze = 0;
    uint32_t hazeColour = 0;

    int layer = 0;
    int zone = 0;
    int kin = 0;
    bool mirrors = true;
    bool mirrored = false;
    bool recoloured = false;
    bool removed = false;
};

struct Scene {
    const Theme* theme = nullptr;
    uint64_t scenerySeed = 0;
    std::vector<Placed> objects;  // in drawing order, back to front
    // The scenery drawn once, shared by the two pictures and every trial of a change; without
    // it the scenery is drawn anew for each picture.
    std::shared_ptr<const Image> scenery;
};

struct Box {
    double left, top, right, bottom;
};

// The pixels an object may touch, its shadow included; empty for a removed one.
Box BoundsOf(const Placed& object);

// Draws the scene's scenery once and keeps it in the scene.
void PrepareScenery(Scene& scene);
Image RenderScene(const Scene& scene);
// The part of the full picture under `region`, drawn alone.
Image RenderRegion(const Scene& scene, const PixelSquare& region);

}  // namespace backend

#pragma once

// The small kit the themes paint their scenery with: colours, gradients, rolling ground,
// clouds, glows and rounded shapes, all in picture pixels.

#include <initializer_list>
#include <utility>

#include <cairo.h>

#include "random.h"

namespace backend::paint {

struct Colour {
    double r, g, b, a = 1;
};

// From 0xRRGGBB.
constexpr Colour Hex(unsigned rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
Colour Mix(Colour a, Colour b, double t);
Colour Jitter(Colour c, Random& random, double amount);

void SetColour(cairo_t* cr, Colour c);
// A vertical gradient from y0 to y1 over the stops (offset, colour).
void FillVertical(cairo_t* cr, double y0, double y1,
                  std::initializer_list<std::pair<double, Colour>> stops);
void Glow(cairo_t* cr, double x, double y, double radius, Colour c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Rolling land whose top edge wanders about `y` by `amplitude`, filled down to the bottom with
// a gradient from `top` to `bottom`.
void Hills(cairo_t* cr, Random& random, double y, double amplitude, Colour top, Colour bottom,
           double waves = 2.5);
void Cloud(cairo_t* cr, double x, double y, double size, double alpha = 0.95);
// Tufts of grass scattered between y0 and y1, larger towards the viewer.
void GrassTufts(cairo_t* cr, Random& random, double y0, double y1, Colour c, int count);
void Stars(cairo_t* cr, Random& random, int count, double y0, double y1, double alpha);
}  // namespace backend::paint

namespace backend {
struct Image;
}

namespace backend::paint {

// The finish over the whole picture, objects included: a soft darkening of the edges, which
// holds the eye in the middle, and a warm wash, as on the page of a picture book. `image` is
// the part of the picture whose top-left corner is (left, top). Done on the pixels, as a
// gradient drawn over every picture would cost more than the rest of the drawing.
void Finish(Image& image, int left, int top, double vignette);

}  // namespace backend::paint

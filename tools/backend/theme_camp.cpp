// The camp by a lake at dusk, under the pines.

#include <cmath>

#include "image.h"
#include "paint_kit.h"
#include "theme_props.h"
#include "themes.h"

namespace backend {
namespace {

using namespace paint;
// Positions below are mostly shares of W and H, while radii, line widths and tree heights are
// pixels, so a new picture size moves things without scaling them.
constexpr double W = kPictureWidth;
constexpr double H = kPictureHeight;

// The row runs from 20 pixels outside the left edge to 20 outside the right, so the edges cut
// through trees. The three triangles of a tree form one path, filled once in one jittered colour.
// With h 100 and base 400 their tips are at 300, 325 and 350, their lower edges at 382, 390 and
// 398, and their half widths 25.2, 33.6 and 42.
void PineRow(cairo_t* cr, Random& random, double base, double tall, Colour c) {
    for (double x = -20; x < W + 20; x += random.Between(22, 44)) {
        double h = tall * random.Between(0.6, 1.1), w = h * 0.42;
        for (int tier = 0; tier < 3; ++tier) {
            double top = base - h + tier * h * 0.25, bottom = base - h * 0.18 + tier * h * 0.08;
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + w * (0.6 + tier * 0.2), bottom);
            cairo_line_to(cr, x - w * (0.6 + tier * 0.2), bottom);
            cairo_close_path(cr);
        }
        SetColour(cr, Jitter(c, random, 0.02));
        cairo_fill(cr);
    }
}

// Painted from back to front. The draws from random follow a fixed order: one more or one fewer
// changes everything placed after it for the same seed.
void PaintCamp(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H * 0.6);
    FillVertical(
        cr, 0, H * 0.55,
        {{0, Hex(0x33306a)}, {0.45, Hex(0x8a5c9c)}, {0.8, Hex(0xef9a79)}, {1, Hex(0xfbc58a)}});
    Stars(cr, random, 60, 0, H * 0.22, 0.8);
    double moonX = W * random.Between(0.08, 0.3);
    Glow(cr, moonX, H * 0.12, 120, Hex(0xfff1d0, 0.5));
    cairo_arc(cr, moonX, H * 0.12, 30, 0, 2 * M_PI);
    SetColour(cr, Hex(0xfff4dc));
    cairo_fill(cr);
    Hills(cr, random, H * 0.42, 46, Hex(0x7b6498), Hex(0x66538a), 1.3);
    PineRow(cr, random, H * 0.53, 110, Hex(0x3c4f5e));
    Hills(cr, random, H * 0.58, 8, Hex(0x7aa353), Hex(0x45702f), 2);
    // The meadow painted next starts at 0.58, just above this row's base line at 0.585, so the
    // trees seem to stand behind its edge.
    PineRow(cr, random, H * 0.585, 70, Hex(0x2d4a3a));
    cairo_rectangle(cr, 0, H * 0.58, W, H * 0.42);
    FillVertical(cr, H * 0.58, H, {{0, Hex(0x6f9a4b)}, {1, Hex(0x3f6a2d)}});
    // The lake, with the sunset in it.
    cairo_save(cr);
    // The scaling shapes only the path, which outlives the restore; the fill then works in picture
    // coordinates. The ellipse spans 0.02 to 0.52 of the width and 0.58 to 0.69 of the height, the
    // same heights as its gradient.
    cairo_translate(cr, W * 0.27, H * 0.635);
    cairo_scale(cr, W * 0.25, H * 0.055);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillVertical(cr, H * 0.58, H * 0.69,
                 {{0, Hex(0xe8a08a)}, {0.4, Hex(0x7d78b0)}, {1, Hex(0x3f568a)}});
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 14; ++i) {
        // These ranges keep the start of each streak on the water: at the extreme heights, 0.6 and
        // 0.67, the ellipse still spans about 0.077 to 0.463 of the width.
        double y = random.Between(H * 0.6, H * 0.67), x = random.Between(W * 0.1, W * 0.44);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.Between(20, 60), y);
        SetColour(cr, Hex(0xffe0c0, 0.45));
        cairo_stroke(cr);
    }
    Glow(cr, W * 0.66, H * 0.88, 300, Hex(0xffb347, 0.3));
    // Fireflies over the grass and the water.
    for (int i = 0; i < 26; ++i) {
        double x = random.Between(0, W), y = random.Between(H * 0.5, H * 0.9);
        Glow(cr, x, y, random.Between(7, 13), Hex(0xfff3a0, 0.8));
        cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
        SetColour(cr, Hex(0xfffbe0));
        cairo_fill(cr);
    }
    GrassTufts(cr, random, H * 0.7, H, Hex(0x2f5421, 0.6), 80);
}

}  // namespace

Theme CampTheme() {
    Theme theme{"camp", PaintCamp, {}};
    theme.hazeColour = 0xb48cb4;
    theme.vignette = 0.28;
    theme.zones.push_back(
        {.top = 0.08,
         .bottom = 0.3,
         .farScale = 0.6,
         .nearScale = 1,
         .minCount = 2,
         .maxCount = 4,
         .layer = 0,
         .shadow = 0,
         .props = {P(U'\U0001F987', 0.7, 1), P(U'\U0001F989', 0.8, 1), P(U'\u2B50', 0.5, 2, false),
                   P(U'\U0001F31F', 0.6, 2), P(U'\U0001FA81', 0.9, 3), P(U'\U0001F426', 0.6, 1)}});
    // Lies within the outer limits of the lake that PaintCamp draws, so the two have to move
    // together.
    theme.zones.push_back(
        {.left = 0.06,
         .right = 0.48,
         .top = 0.6,
         .bottom = 0.655,
         .farScale = 0.6,
         .nearScale = 0.8,
         .minCount = 2,
         .maxCount = 4,
         .layer = 1,
         .shadow = 0.12,
         .haze = 0.15,
         .props = {P(U'\U0001F6F6', 1.3, 1), P(U'\U0001F986', 0.8, 2), P(U'\U0001F9A2', 1.0, 2),
                   P(U'\U0001F438', 0.6, 2), P(U'\U0001F9A6', 0.9, 2)}});
    // The far bank, to the right of the water zone and on the same layer, so the layer number puts
    // neither in front. The scales of 0.55 and 0.7 make a thing at the top about 79% of its size
    // at the bottom.
    theme.zones.push_back({.left = 0.5,
                           .top = 0.57,
                           .bottom = 0.63,
                           .farScale = 0.55,
                           .nearScale = 0.7,
                           .minCount = 3,
                           .maxCount = 5,
                           .layer = 1,
                           .shadow = 0.2,
                           .haze = 0.35,
                           .props = {P(U'\U0001F332', 2.4, 1), P(U'\U0001F333', 2.2, 1),
                                     P(U'\u26FA', 1.9, 2), P(U'\U0001F98C', 1.6, 3)}});
    // Holds most of the camp's objects: 24 to 30, against at most 13 in the other three zones
    // together, before any crowding. Kin counts only within a zone: U+26FA is kin 1 here, where
    // nothing else shares it, and kin 2 on the bank.
    theme.zones.push_back(
        {.top = 0.7,
         .bottom = 0.97,
         .farScale = 0.65,
         .nearScale = 1.3,
         .minCount = 24,
         .maxCount = 30,
         .layer = 2,
         .shadow = 0.35,
         .spacing = 0.7,
         .haze = 0.2,
         .props = {
             P(U'\u26FA', 1.8, 1),     P(U'\U0001F525', 1.0, 2), P(U'\U0001FAB5', 0.9, 2),
             P(U'\U0001FAA8', 0.8, 2), P(U'\U0001F344', 0.6, 2), P(U'\U0001F392', 0.9, 3),
             P(U'\U0001F526', 0.7, 3), P(U'\U0001F9ED', 0.6, 3), P(U'\U0001F5FA', 0.8, 3),
             P(U'\U0001F97E', 0.7, 3), P(U'\U0001F9E2', 0.6, 3), P(U'\U0001FA93', 0.9, 3),
             P(U'\U0001F3A3', 1.3, 3), P(U'\U0001F52D', 1.0, 3), P(U'\U0001F3B8', 1.2, 3),
             P(U'\U0001FA95', 1.2, 3), P(U'\U0001F9FA', 0.9, 3), P(U'\U0001FAD6', 0.7, 4),
             P(U'\u2615', 0.6, 4),     P(U'\U0001F96B', 0.6, 4), P(U'\U0001F32D', 0.6, 4),
             P(U'\U0001F362', 0.8, 4), P(U'\U0001F96A', 0.6, 4), P(U'\U0001F34E', 0.5, 4),
             P(U'\U0001F36B', 0.6, 4), P(U'\U0001F43B', 1.5, 5), P(U'\U0001F99D', 0.9, 5),
             P(U'\U0001F98A', 0.9, 5), P(U'\U0001F98C', 1.5, 5), P(U'\U0001F43F', 0.7, 5),
             P(U'\U0001F994', 0.6, 5), P(U'\U0001F43A', 1.2, 5), P(U'\U0001F407', 0.7, 5),
             P(U'\U0001F9A8', 0.8, 5), P(U'\U0001F9AB', 0.8, 5), P(U'\U0001F40C', 0.5, 6),
             P(U'\U0001F41B', 0.5, 6), P(U'\U0001F41E', 0.4, 6), P(U'\U0001F997', 0.5, 6),
             P(U'\U0001F33F', 0.7, 7), P(U'\U0001F340', 0.5, 7), P(U'\U0001F33C', 0.5, 7, false),
             P(U'\U0001F33B', 0.9, 7), P(U'\U0001F332', 2.2, 8), P(U'\U0001F333', 2.0, 8)}});
    return theme;
}

}  // namespace backend

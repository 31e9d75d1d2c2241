// The village in the snow, its windows lit at nightfall.

#include <cmath>

#include "image.h"
#include "paint_kit.h"
#include "theme_props.h"
#include "themes.h"

namespace backend {
namespace {

using namespace paint;
constexpr double W = kPictureWidth;
constexpr double H = kPictureHeight;

// x is the left side of the wall, base the ground under it and w its width. Nearly all measures
// are shares of w, so the house keeps its proportions at any size; roof and snow reach beyond the
// wall on both sides.
void Cottage(cairo_t* cr, Random& random, double x, double base, double w) {
    static const unsigned walls[] = {0xc46b4e, 0x7d9fc0, 0xe0b35a, 0x9c6b9e, 0x8fb08a};
    double h = w * 0.7;
    cairo_rectangle(cr, x, base - h, w, h);
    SetColour(cr, Jitter(Hex(walls[random.Below(5)]), random, 0.04));
    cairo_fill(cr);
    // Painted before the roof, which hides its foot. The chimney runs from 0.15 w to 0.55 w above
    // the wall, while the roof there is 0.34 w high at most.
    cairo_rectangle(cr, x + w * 0.7, base - h - w * 0.55, w * 0.14, w * 0.4);
    SetColour(cr, Hex(0x6b4a3a));
    cairo_fill(cr);
    // Smoke from the chimney, drifting and thinning as it rises.
    double drift = random.Between(0.4, 1.0);
    // The puffs start over the chimney's middle, 0.77 w. From first to last the radius doubles
    // from 0.07 w to 0.145 w and the opacity falls from 0.55 to 0.19. One drift serves all four,
    // so they lean along a straight line.
    for (int puff = 0; puff < 4; ++puff) {
        cairo_arc(cr, x + w * 0.77 + puff * w * 0.12 * drift, base - h - w * (0.62 + puff * 0.2),
                  w * (0.07 + puff * 0.025), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.93, 0.93, 0.97, 0.55 - puff * 0.12);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x - w * 0.12, base - h);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.5);
    cairo_line_to(cr, x + w * 1.12, base - h);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x5a3b34));
    cairo_fill(cr);
    // Snow on the roof, thick and rounded at the eaves.
    cairo_move_to(cr, x - w * 0.14, base - h + 4);
    // The snow's peak lies 0.04 w above the roof's. The two curves return along the underside at
    // 0.32 w, which leaves a band of dark roof showing below.
    cairo_line_to(cr, x + w / 2, base - h - w * 0.54);
    cairo_line_to(cr, x + w * 1.14, base - h + 4);
    cairo_curve_to(cr, x + w * 0.9, base - h - 8, x + w * 0.6, base - h - w * 0.3, x + w / 2,
                   base - h - w * 0.32);
    cairo_curve_to(cr, x + w * 0.4, base - h - w * 0.3, x + w * 0.1, base - h - 8, x - w * 0.14,
                   base - h + 4);
    SetColour(cr, Hex(0xf8fbff));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        // The windows cover 0.18 to 0.40 and 0.60 to 0.82 of the width, so the margins left and
        // right are equal.
        double wx = x + w * (0.18 + i * 0.42), wy = base - h * 0.72;
        // The glow is centred on the pane and comes first, so the pane stays bright on top of its
        // own halo.
        Glow(cr, wx + w * 0.11, wy + w * 0.11, w * 0.35, Hex(0xffc861, 0.45));
        RoundedRect(cr, wx, wy, w * 0.22, w * 0.22, 3);
        SetColour(cr, Hex(0xffd77a));
        cairo_fill(cr);
    }
}

// The order carries the depth: sky, moon, mountains, far hills, cottages, near hills, and falling
// snow over everything.
void PaintWinter(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H * 0.65);
    FillVertical(
        cr, 0, H * 0.58,
        {{0, Hex(0x26305c)}, {0.5, Hex(0x5d5e98)}, {0.85, Hex(0xd99a9a)}, {1, Hex(0xf6c091)}});
    Stars(cr, random, 90, 0, H * 0.3, 0.9);
    double moonX = W * random.Between(0.7, 0.92);
    Glow(cr, moonX, H * 0.11, 110, Hex(0xe8efff, 0.5));
    cairo_arc(cr, moonX, H * 0.11, 28, 0, 2 * M_PI);
    SetColour(cr, Hex(0xf4f6ff));
    cairo_fill(cr);
    // Mountains, lit on one side.
    double x = -60;
    while (x < W) {
        double w = random.Between(220, 360), peak = H * random.Between(0.26, 0.38);
        cairo_move_to(cr, x, H * 0.55);
        cairo_line_to(cr, x + w / 2, peak);
        cairo_line_to(cr, x + w, H * 0.55);
        cairo_close_path(cr);
        // The whole mountain gets the light colour first. A translucent triangle from the peak to
        // the right foot then darkens that side, from 0.62 of the width onwards at the base.
        FillVertical(cr, peak, H * 0.55, {{0, Hex(0xf0f2fb)}, {1, Hex(0x9ea8cf)}});
        cairo_move_to(cr, x + w / 2, peak);
        cairo_line_to(cr, x + w, H * 0.55);
        cairo_line_to(cr, x + w * 0.62, H * 0.55);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x6d76a8, 0.35));
        cairo_fill(cr);
        // The step is shorter than the mountain is wide, so neighbours overlap and the range has
        // no gaps. For a width of 300 the next one starts 165 to 240 further on.
        x += w * random.Between(0.55, 0.8);
    }
    Hills(cr, random, H * 0.55, 12, Hex(0xeef2fa), Hex(0xd3dcee), 1.8);
    // Cottages never touch: the widest is 100, and its snow reaches 14 past either side, 128 in
    // all, against a step of at least 150. The last one may be cut by the right edge.
    for (double cx = random.Between(10, 80); cx < W - 60; cx += random.Between(150, 230)) {
        Cottage(cr, random, cx, H * 0.6, random.Between(70, 100));
    }
    // The near hills are set at 0.62 H, just below the cottages' base of 0.6 H, and come after
    // them, so the houses stand between two ridges of snow.
    Hills(cr, random, H * 0.62, 10, Hex(0xf8fafe), Hex(0xc9d6ea), 2.2);
    // Flakes vary in size and opacity, which makes some seem nearer than others.
    for (int i = 0; i < 160; ++i) {
        cairo_arc(cr, random.Between(0, W), random.Between(0, H), random.Between(1, 3), 0,
                  2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, random.Between(0.35, 0.85));
        cairo_fill(cr);
    }
}

}  // namespace

Theme WinterTheme() {
    Theme theme{"winter village", PaintWinter, {}};
    theme.hazeColour = 0xcad0ea;
    theme.vignette = 0.22;
    // A few things in the night sky, ending at 0.28, above the far hills at 0.55. They cast no
    // shadow, and no haze is set for them.
    theme.zones.push_back({.top = 0.06,
                           .bottom = 0.28,
                           .farScale = 0.6,
                           .nearScale = 1,
                           .minCount = 2,
                           .maxCount = 4,
                           .layer = 0,
                           .shadow = 0,
                           .props = {P(U'\u2744', 0.6, 1, false), P(U'\u2B50', 0.5, 1, false),
                                     P(U'\U0001F31F', 0.6, 1), P(U'\U0001F989', 0.8, 2),
                                     P(U'\U0001F426', 0.6, 2), P(U'\U0001F388', 0.8, 3, false)}});
    // The strip at the cottages' feet. Small scales and the stronger haze of 0.35 push it into the
    // distance, while large factors such as 2.2 keep the trees tall beside the houses.
    theme.zones.push_back({.top = 0.61,
                           .bottom = 0.66,
                           .farScale = 0.5,
                           .nearScale = 0.7,
                           .minCount = 3,
                           .maxCount = 5,
                           .layer = 1,
                           .shadow = 0.2,
                           .haze = 0.35,
                           .props = {P(U'\U0001F384', 2.0, 1), P(U'\U0001F332', 2.2, 1),
                                     P(U'\u26C4', 1.3, 2), P(U'\U0001F98C', 1.5, 3)}});
    // The main zone holds the most things, 24 to 30, set closer with a spacing of 0.7. The scale
    // starts at 0.65, close to the 0.7 where the strip behind ends, so sizes grow steadily towards
    // the viewer. The group number and not the place in the list ties entries together: the coat
    // stands among later groups but belongs to 3, with the scarf and gloves.
    theme.zones.push_back(
        {.top = 0.71,
         .bottom = 0.97,
         .farScale = 0.65,
         .nearScale = 1.3,
         .minCount = 24,
         .maxCount = 30,
         .layer = 2,
         .shadow = 0.28,
         .spacing = 0.7,
         .haze = 0.2,
         .props = {P(U'\u26C4', 1.5, 1),     P(U'\u2603', 1.5, 1),     P(U'\U0001F384', 1.9, 1),
                   P(U'\U0001F6F7', 1.1, 2), P(U'\u26F8', 0.8, 2),     P(U'\U0001F3C2', 1.3, 2),
                   P(U'\U0001F3D2', 1.1, 2), P(U'\U0001F9E3', 0.8, 3), P(U'\U0001F9E4', 0.7, 3),
                   P(U'\U0001F9E6', 0.8, 3), P(U'\U0001F3A9', 0.7, 3), P(U'\U0001F462', 0.8, 3),
                   P(U'\U0001F98C', 1.6, 4), P(U'\U0001F427', 1.0, 4), P(U'\U0001F98A', 1.0, 4),
                   P(U'\U0001F407', 0.8, 4), P(U'\U0001F43F', 0.8, 4), P(U'\U0001F994', 0.7, 4),
                   P(U'\U0001F415', 1.0, 4), P(U'\U0001F408', 0.9, 4), P(U'\U0001F43B', 1.5, 4),
                   P(U'\U0001F989', 0.8, 4), P(U'\U0001F9AD', 1.1, 4), P(U'\U0001F381', 0.9, 5),
                   P(U'\U0001F56F', 0.8, 5), P(U'\U0001F514', 0.8, 5), P(U'\U0001F3EE', 0.9, 5),
                   P(U'\U0001FAB5', 0.9, 5), P(U'\U0001FA93', 0.9, 5), P(U'\U0001F9CA', 0.7, 5),
                   P(U'\U0001F380', 0.6, 5), P(U'\U0001F9F8', 0.9, 5), P(U'\U0001F9E5', 0.9, 3),
                   P(U'\u2615', 0.7, 6),     P(U'\U0001F36A', 0.5, 6), P(U'\U0001F375', 0.7, 6),
                   P(U'\U0001F95B', 0.7, 6), P(U'\U0001F369', 0.5, 6), P(U'\U0001F967', 0.6, 6),
                   P(U'\U0001F36C', 0.5, 6), P(U'\U0001F385', 1.3, 7), P(U'\U0001F936', 1.3, 7),
                   P(U'\U0001F9DD', 1.2, 7), P(U'\U0001F6D6', 1.6, 8), P(U'\U0001F3E0', 1.8, 8)}});
    return theme;
}

}  // namespace backend

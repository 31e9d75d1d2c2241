// The one theme beyond the sky: a moon base among the planets.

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

// Strokes part of a tilted ellipse, 1.75 r by 0.4 r in half-axes, between two angles. The path
// must be empty on entry, since cairo would join an earlier point to the arc with a line.
void Ring(cairo_t* cr, double x, double y, double r, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // With y pointing down, a negative angle turns the ring anticlockwise, lifting its right end
    // by about 20 degrees.
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, r * 1.75, r * 0.4);
    cairo_arc(cr, 0, 0, 1, from, to);
    // The scaling is undone before the stroke, while the path stays. Otherwise the pen would be
    // stretched too: for r = 100, by 175 one way and 40 the other.
    cairo_restore(cr);
    cairo_set_line_width(cr, 9);
    SetColour(cr, Hex(0xfbe3b0, 0.8));
    cairo_stroke(cr);
}

// The ring passes around the body because it is drawn in two halves: the upper, far half first,
// then the disc over it, then the lower, near half on top.
void Planet(cairo_t* cr, double x, double y, double r) {
    Ring(cr, x, y, r, M_PI, 2 * M_PI);
    // The bright centre sits up and to the left, so the light seems to come from there. The small
    // circle lies about 0.57 r from the middle with radius 0.1 r, hence inside the disc, and the
    // gradient covers the whole body.
    cairo_pattern_t* body = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.86, 0.66);
    cairo_pattern_add_color_stop_rgb(body, 0.6, 0.93, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.25, 0.4);
    cairo_set_source(cr, body);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(body);
    Ring(cr, x, y, r, 0, M_PI);
}

// Painted from far to near: the planets cover the stars behind them, and the hills come after
// both.
void PaintSpace(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H);
    FillVertical(cr, 0, H, {{0, Hex(0x0e1232)}, {0.55, Hex(0x251a4f)}, {1, Hex(0x4a2660)}});
    static const unsigned nebulae[] = {0xd46ba8, 0x4f7fd8, 0x3fb8b0, 0xf0a060};
    // One cloud of light per colour. The places are random in the upper 0.7 of the picture, so the
    // clouds may overlap and blend.
    for (int i = 0; i < 4; ++i) {
        Glow(cr, random.Between(0, W), random.Between(0, H * 0.7), random.Between(220, 380),
             Hex(nebulae[i], 0.22));
    }
    Stars(cr, random, 240, 0, H * 0.78, 1);
    // The big planet keeps to the right and the small one to the left; their ranges, 0.72 to 0.86
    // and 0.08 to 0.3, never meet.
    Planet(cr, W * random.Between(0.72, 0.86), H * 0.2, 100);
    cairo_arc(cr, W * random.Between(0.08, 0.3), H * 0.16, 38, 0, 2 * M_PI);
    FillVertical(cr, H * 0.1, H * 0.22, {{0, Hex(0x9fd8ff)}, {1, Hex(0x4f7fd8)}});
    Hills(cr, random, H * 0.75, 16, Hex(0xc4bedc), Hex(0x6c6590), 1.4);
    for (int i = 0; i < 14; ++i) {
        double y = random.Between(H * 0.78, H), x = random.Between(0, W);
        // Craters grow towards the viewer: s is 0.52 at 0.78 H and 1.4 at the bottom edge. With
        // the random part, the half-width runs from about 7 to 56.
        double s = 0.4 + (y - H * 0.75) / (H * 0.25);
        double r = random.Between(14, 40) * s;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Flattened to 0.35 of its width, the circle looks like a hole seen at a slant.
        cairo_scale(cr, r, r * 0.35);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Hex(0x544c78, 0.7));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y + r * 0.06);
        cairo_scale(cr, r, r * 0.35);
        // A light rim along the lower side, stopping 0.2 radians short of either end and set
        // slightly lower than the hole. As in Ring, the scale is undone first, so the line keeps
        // an even width of 2.
        cairo_arc(cr, 0, 0, 1, 0.2, M_PI - 0.2);
        cairo_restore(cr);
        cairo_set_line_width(cr, 2);
        SetColour(cr, Hex(0xe4def5, 0.6));
        cairo_stroke(cr);
    }
}

}  // namespace

Theme SpaceTheme() {
    Theme theme{"space", PaintSpace, {}};
    theme.vignette = 0.3;
    // The sky zone ends at 0.6, above the hills at 0.75, and its things float without shadows.
    // Planets share group 1 and the moon's phases group 2.
    theme.zones.push_back({.top = 0.12,
                           .bottom = 0.6,
                           .farScale = 0.55,
                           .nearScale = 0.95,
                           .minCount = 11,
                           .maxCount = 14,
                           .layer = 0,
                           .shadow = 0,
                           .spacing = 1.1,
                           .props = {P(U'\U0001FA90', 1.6, 1),        P(U'\U0001F30D', 1.3, 1),
                                     P(U'\U0001F30E', 1.3, 1),        P(U'\U0001F30F', 1.3, 1),
                                     P(U'\U0001F315', 1.1, 2, false), P(U'\U0001F316', 1.1, 2),
                                     P(U'\U0001F317', 1.1, 2),        P(U'\U0001F318', 1.1, 2),
                                     P(U'\U0001F311', 1.1, 2, false), P(U'\U0001F312', 1.1, 2),
                                     P(U'\U0001F313', 1.1, 2),        P(U'\U0001F314', 1.1, 2),
                                     P(U'\U0001F319', 1.0, 2),        P(U'\u2604', 1.3, 3),
                                     P(U'\u2B50', 0.7, 3, false),     P(U'\U0001F31F', 0.8, 3),
                                     P(U'\U0001F4AB', 0.8, 3),        P(U'\u2728', 0.8, 3),
                                     P(U'\U0001F680', 1.4, 4),        P(U'\U0001F6F8', 1.2, 4),
                                     P(U'\U0001F6F0', 1.3, 4),        P(U'\U0001F47D', 0.9, 5),
                                     P(U'\U0001F47E', 0.9, 5)}});
    // The ground zone starts at 0.8, below the hill line. Some symbols appear in both zones with
    // other numbers, such as the rocket in group 4 above and group 1 here, so group numbers have a
    // meaning within one list and not across them.
    theme.zones.push_back(
        {.top = 0.8,
         .bottom = 0.97,
         .farScale = 0.9,
         .nearScale = 1.25,
         .minCount = 13,
         .maxCount = 17,
         .layer = 1,
         .shadow = 0.4,
         .props = {P(U'\U0001F680', 1.6, 1), P(U'\U0001F6F8', 1.2, 1), P(U'\U0001F916', 1.1, 2),
                   P(U'\U0001F47D', 1.0, 2), P(U'\U0001F47E', 1.0, 2), P(U'\U0001FAA8', 0.8, 3),
                   P(U'\U0001F48E', 0.6, 3), P(U'\U0001F9CA', 0.7, 3), P(U'\U0001F9EC', 0.9, 3),
                   P(U'\U0001F50B', 0.8, 4), P(U'\U0001F9EA', 0.8, 4), P(U'\U0001F9F2', 0.7, 4),
                   P(U'\U0001F527', 0.7, 4), P(U'\U0001F529', 0.6, 4), P(U'\u2699', 0.8, 4),
                   P(U'\U0001F6E0', 0.8, 4), P(U'\U0001F9F0', 0.8, 4), P(U'\U0001F6E2', 0.9, 4),
                   P(U'\U0001F4E6', 0.8, 4), P(U'\U0001F52D', 1.1, 5), P(U'\U0001F4E1', 1.1, 5),
                   P(U'\U0001F579', 0.7, 5), P(U'\U0001F4A1', 0.6, 5), P(U'\U0001F526', 0.6, 5),
                   P(U'\U0001F4FB', 0.8, 5), P(U'\U0001F52C', 0.9, 5), P(U'\U0001F97D', 0.6, 5),
                   P(U'\U0001F96B', 0.6, 6), P(U'\U0001F355', 0.6, 6), P(U'\U0001F9C3', 0.7, 6),
                   P(U'\U0001F36B', 0.6, 6)}});
    return theme;
}

}  // namespace backend

// The reef on the sea floor, with light falling through the water.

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

void PaintReef(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H);
    FillVertical(cr, 0, H, {{0, Hex(0x82dbe6)}, {0.45, Hex(0x2f96ba)}, {1, Hex(0x145a86)}});
    for (int i = 0; i < 6; ++i) {
        double x = random.Between(0, W), spread = random.Between(40, 120);
        // A shaft is 40 wide at the top, opens to twice the spread and leans 160 to the right: x
        // 500 with spread 100 goes from 480 to 520 at the top and from 560 to 760 at its lower
        // end. Each is filled on its own, so the light adds up where shafts cross.
        cairo_move_to(cr, x - 20, 0);
        cairo_line_to(cr, x + 20, 0);
        cairo_line_to(cr, x + spread + 160, H * 0.85);
        cairo_line_to(cr, x - spread + 160, H * 0.85);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.07);
        cairo_fill(cr);
    }
    // The alpha of 0.8 lets the water and the shafts of light show through this far ridge. The
    // sand comes after it and so lies in front.
    Hills(cr, random, H * 0.68, 46, Hex(0x2c7d98, 0.8), Hex(0x23688a), 3);
    Hills(cr, random, H * 0.8, 12, Hex(0xf3dea8), Hex(0xd2ae6c), 2);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 40; ++i) {
        double x = random.Between(0, W), y = random.Between(H * 0.82, H);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 12, y - 4, x + 26, y - 4, x + 38, y);
        SetColour(cr, Hex(0xb8925a, 0.5));
        cairo_stroke(cr);
    }
    // Seaweed first, so the rocks stand in front of its feet.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 12; ++i) {
        double x = random.Between(0, W), base = random.Between(H * 0.8, H * 0.9);
        double h = random.Between(110, 260), sway = random.Between(-40, 40);
        cairo_move_to(cr, x, base);
        // An S shape: the control points pull to opposite sides and the tip ends at half the sway.
        // With sway 40 and h 200 the pull is 40 to the right at 60 up and 40 to the left at 140
        // up, and the tip is 20 right of the foot.
        cairo_curve_to(cr, x + sway, base - h * 0.3, x - sway, base - h * 0.7, x + sway * 0.5,
                       base - h);
        cairo_set_line_width(cr, random.Between(7, 14));
        SetColour(cr, Jitter(Hex(0x3c9a58), random, 0.06));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {
        double x = random.Between(0, W), y = random.Between(H * 0.82, H * 0.9);
        double r = random.Between(30, 70);
        // The upper half of an ellipse, 2.8 r wide and r high: r 50 gives 140 by 50. The transform
        // is undone before the fill, so the gradient runs in picture pixels from y - r to y.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * 1.4, r);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        FillVertical(cr, y - r, y, {{0, Hex(0x8595a8)}, {1, Hex(0x4f5d70)}});
    }
    for (int i = 0; i < 36; ++i) {
        double x = random.Between(0, W), y = random.Between(0, H * 0.8), r = random.Between(3, 10);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_stroke(cr);
        // The highlight, up and to the left. With r 10 its centre is 3 off each way and its radius
        // 2.5, well within the ring. The stroke before it has cleared the path; a path still open
        // would be joined to this arc by a line.
        cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.25, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
}

}  // namespace

// Three zones stacked by layer: swimmers far off, the things on the floor, and swimmers close by.
Theme ReefTheme() {
    Theme theme{"reef", PaintReef, {}};
    theme.hazeColour = 0x3f9fc4;
    theme.vignette = 0.25;
    std::vector<Prop> swimmers = {
        P(U'\U0001F41F', 0.8, 1),        P(U'\U0001F420', 0.8, 1), P(U'\U0001F421', 0.8, 1),
        P(U'\U0001F988', 1.8, 2),        P(U'\U0001F42C', 1.6, 2), P(U'\U0001F433', 1.8, 2),
        P(U'\U0001F40B', 2.2, 2),        P(U'\U0001F991', 1.0, 3), P(U'\U0001FABC', 1.0, 3),
        P(U'\U0001F422', 1.1, 3),        P(U'\U0001F9AD', 1.2, 2), P(U'\U0001F419', 1.0, 3),
        P(U'\U0001FAE7', 0.6, 4, false), P(U'\U0001F9DC', 1.3, 5), P(U'\U0001F93F', 0.7, 4)};
    // Grouping drops from the default 0.4 to 0.15, so the swimmers join one another less often
    // than objects elsewhere. The haze of 0.45 is the strongest of the three zones and sets these
    // furthest back.
    theme.zones.push_back({.top = 0.18,
                           .bottom = 0.45,
                           .farScale = 0.5,
                           .nearScale = 0.75,
                           .minCount = 8,
                           .maxCount = 11,
                           .layer = 0,
                           .shadow = 0,
                           .grouping = 0.15,
                           .haze = 0.45,
                           .props = swimmers});
    // The top at 0.82 lies just below 0.8, where the sand is drawn. Layer 1 puts these objects
    // over the far swimmers and under the near ones.
    theme.zones.push_back({.top = 0.82,
                           .bottom = 0.97,
                           .farScale = 0.9,
                           .nearScale = 1.25,
                           .minCount = 14,
                           .maxCount = 18,
                           .layer = 1,
                           .shadow = 0.25,
                           .haze = 0.15,
                           .props = {P(U'\U0001F41A', 0.7, 1),        P(U'\U0001F980', 0.8, 1),
                                     P(U'\U0001F99E', 1.0, 1),        P(U'\U0001F990', 0.7, 1),
                                     P(U'\U0001F419', 1.1, 1),        P(U'\U0001F9AA', 0.7, 1),
                                     P(U'\U0001F40C', 0.6, 1),        P(U'\U0001FAB8', 1.4, 2),
                                     P(U'\U0001FAA8', 1.0, 2),        P(U'\U0001F33F', 1.0, 2),
                                     P(U'\U0001F340', 0.6, 2),        P(U'\U0001F3FA', 1.1, 3),
                                     P(U'\u2693', 1.2, 3, false),     P(U'\U0001F48E', 0.6, 3),
                                     P(U'\U0001FA99', 0.5, 3, false), P(U'\U0001F5DD', 0.7, 3),
                                     P(U'\U0001F451', 0.7, 3),        P(U'\U0001F4B0', 0.8, 3),
                                     P(U'\U0001F531', 1.2, 3, false), P(U'\U0001F9ED', 0.6, 3),
                                     P(U'\U0001F37E', 0.9, 3),        P(U'\u26B1', 1.0, 3),
                                     P(U'\U0001F5FF', 1.2, 3),        P(U'\U0001F511', 0.6, 3),
                                     P(U'\U0001F4E6', 0.8, 3),        P(U'\U0001F9F0', 0.8, 3),
                                     P(U'\U0001F570', 0.8, 3),        P(U'\U0001F94F', 0.7, 4),
                                     P(U'\U0001F97D', 0.6, 4),        P(U'\U0001F3BA', 0.9, 4),
                                     P(U'\U0001FA96', 0.7, 4),        P(U'\U0001F9B4', 0.6, 3),
                                     P(U'\U0001F48D', 0.5, 3),        P(U'\U0001F3C6', 0.8, 3),
                                     P(U'\U0001F5E1', 0.9, 3),        P(U'\U0001F6E1', 0.9, 3),
                                     P(U'\U0001F9FF', 0.6, 3),        P(U'\U0001FA9E', 0.9, 3),
                                     P(U'\U0001F6DF', 0.8, 4, false)}});
    // Shares the heights from 0.36 to 0.45 with the far swimmers. There the layer decides who is
    // in front, and the scales agree with it: the smallest here, 0.85, is above the largest there,
    // 0.75. The bottom at 0.74 keeps clear of the floor zone, which starts at 0.82.
    theme.zones.push_back({.top = 0.36,
                           .bottom = 0.74,
                           .farScale = 0.85,
                           .nearScale = 1.2,
                           .minCount = 7,
                           .maxCount = 9,
                           .layer = 2,
                           .shadow = 0,
                           .grouping = 0.15,
                           .haze = 0.15,
                           .props = swimmers});
    return theme;
}

}  // namespace backend

// The farm by day: a barn, a fence and a path across the meadow.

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

// x is the left end of the wall and base its foot; all sizes except the line widths follow w. At w
// 190 the wall is 117.8 high, and the roof adds 79.8 and overhangs by 15.2 on each side.
void Barn(cairo_t* cr, double x, double base, double w) {
    double h = w * 0.62;
    cairo_rectangle(cr, x, base - h, w, h);
    FillVertical(cr, base - h, base, {{0, Hex(0xc4513f)}, {1, Hex(0x98352a)}});
    cairo_move_to(cr, x - w * 0.08, base - h);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.42);
    cairo_line_to(cr, x + w * 1.08, base - h);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x6e2a22));
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    SetColour(cr, Hex(0xfaf3e6));
    // The door's frame and its two diagonals meet at the same corners, at 0.34 and 0.66 of w, so
    // the rectangle and the lines have to change together.
    cairo_rectangle(cr, x + w * 0.34, base - h * 0.62, w * 0.32, h * 0.62);
    cairo_move_to(cr, x + w * 0.34, base - h * 0.62);
    cairo_line_to(cr, x + w * 0.66, base);
    cairo_move_to(cr, x + w * 0.66, base - h * 0.62);
    cairo_line_to(cr, x + w * 0.34, base);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w * 0.42, base - h - w * 0.22, w * 0.16, w * 0.14);
    SetColour(cr, Hex(0xf3d17a));
    // Preserve keeps the path, which the stroke of the frame below still needs.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xfaf3e6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// y is the ground line: the rails run 26 and 12 above it, and the posts reach from 38 above to 2
// below. The posts are filled after the rails and so cover them. The round cap stays set on cr
// after the return.
void Fence(cairo_t* cr, double y, double from, double to) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double rail : {y - 26.0, y - 12.0}) {
        cairo_move_to(cr, from, rail);
        cairo_line_to(cr, to, rail);
    }
    cairo_set_line_width(cr, 6);
    SetColour(cr, Hex(0xb98a57));
    cairo_stroke(cr);
    // Posts are counted from the left, so the right end gets one only when the length is a
    // multiple of 64.
    for (double x = from; x <= to; x += 64) {
        RoundedRect(cr, x - 4, y - 38, 8, 40, 3);
    }
    SetColour(cr, Hex(0x9a6d40));
    cairo_fill(cr);
}

void PaintFarm(cairo_t* cr, Random& random) {
    // The sky goes down to 0.62 and the meadow starts at 0.6, an overlap that leaves no seam.
    cairo_rectangle(cr, 0, 0, W, H * 0.62);
    FillVertical(cr, 0, H * 0.55, {{0, Hex(0x79c2ea)}, {0.65, Hex(0xbfe5f4)}, {1, Hex(0xfdf0d5)}});
    double sunX = W * random.Between(0.72, 0.9);
    Glow(cr, sunX, H * 0.13, 190, Hex(0xfff4c0, 0.9));
    cairo_arc(cr, sunX, H * 0.13, 44, 0, 2 * M_PI);
    SetColour(cr, Hex(0xffe07a));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        Cloud(cr, random.Between(60, W - 60), random.Between(H * 0.07, H * 0.3),
              random.Between(34, 60));
    }
    Hills(cr, random, H * 0.47, 20, Hex(0xb3d6a3), Hex(0x98c487), 1.6);
    Hills(cr, random, H * 0.55, 14, Hex(0x9fd07a), Hex(0x80bd5b), 2.3);
    // Its foot at 0.58 lies above the meadow's edge at 0.6, so the meadow painted next does not
    // cut into the barn.
    Barn(cr, W * random.Between(0.04, 0.12), H * 0.58, 190);
    cairo_rectangle(cr, 0, H * 0.6, W, H * 0.4);
    FillVertical(cr, H * 0.6, H, {{0, Hex(0x92cc66)}, {1, Hex(0x5c9a3b)}});
    // A dirt path from the viewer to the barn door.
    double foot = W * random.Between(0.45, 0.6);
    cairo_move_to(cr, foot - 90, H);
    // One curve climbs the left edge and the other comes back down the right, so the outline does
    // not cross itself. The path narrows from 180 pixels at the bottom to 0.04 of the width at the
    // top.
    cairo_curve_to(cr, foot - 60, H * 0.8, W * 0.3, H * 0.7, W * 0.16, H * 0.6);
    cairo_line_to(cr, W * 0.2, H * 0.6);
    cairo_curve_to(cr, W * 0.34, H * 0.7, foot + 40, H * 0.82, foot + 90, H);
    cairo_close_path(cr);
    FillVertical(cr, H * 0.6, H, {{0, Hex(0xe7cf9e)}, {1, Hex(0xd4b07a)}});
    // Starts at 0.3 of the width, to the right of the path's upper end at 0.16 to 0.2, which stays
    // open.
    Fence(cr, H * 0.62, W * 0.3, W);
    GrassTufts(cr, random, H * 0.64, H, Hex(0x4f8a32, 0.55), 90);
    for (int i = 0; i < 70; ++i) {
        static const unsigned petals[] = {0xffffff, 0xffe066, 0xff9fb8, 0xc9a7ff};
        cairo_arc(cr, random.Between(0, W), random.Between(H * 0.63, H), random.Between(1.5, 3.5),
                  0, 2 * M_PI);
        // The 4 is the length of petals; a colour added there is not picked until this number
        // grows too.
        SetColour(cr, Hex(petals[random.Below(4)], 0.85));
        cairo_fill(cr);
    }
}

}  // namespace

// The vignette keeps the default of 0.2 that Theme gives it.
Theme FarmTheme() {
    Theme theme{"farm", PaintFarm, {}};
    theme.hazeColour = 0xcfe6f2;
    theme.zones.push_back(
        {.top = 0.1,
         .bottom = 0.32,
         .farScale = 0.6,
         .nearScale = 1,
         .minCount = 2,
         .maxCount = 4,
         .layer = 0,
         .shadow = 0,
         .props = {P(U'\U0001F426', 0.7, 1), P(U'\U0001F54A', 0.8, 1), P(U'\U0001F98B', 0.6, 1),
                   P(U'\U0001F41D', 0.5, 1), P(U'\U0001FA81', 1.0, 2),
                   P(U'\U0001F388', 0.9, 2, false), P(U'\U0001F985', 0.9, 1)}});
    // The left limit of 0.3 matches the start of the fence, and the bottom at 0.6 is the meadow's
    // upper edge. The strong haze and small scales set this zone back from the foreground.
    theme.zones.push_back(
        {.left = 0.3,
         .top = 0.53,
         .bottom = 0.6,
         .farScale = 0.6,
         .nearScale = 0.8,
         .minCount = 5,
         .maxCount = 7,
         .layer = 1,
         .shadow = 0.2,
         .haze = 0.35,
         .props = {P(U'\U0001F333', 2.6, 1), P(U'\U0001F332', 2.6, 1), P(U'\U0001F3E1', 2.2, 2),
                   P(U'\U0001F33E', 1.5, 3), P(U'\U0001F404', 1.6, 4)}});
    // Starts at 0.65, below the fence's ground line at 0.62, so these objects stand in front of
    // it. With scales of 0.7 and 1.5, a thing at the top is about 47% of its size at the bottom.
    // Kin sorts the props into six groups, and a prop can be replaced only from its own.
    theme.zones.push_back(
        {.top = 0.65,
         .bottom = 0.97,
         .farScale = 0.7,
         .nearScale = 1.5,
         .minCount = 26,
         .maxCount = 32,
         .layer = 2,
         .shadow = 0.3,
         .spacing = 0.7,
         .haze = 0.2,
         .props = {
             P(U'\U0001F404', 1.6, 1),        P(U'\U0001F416', 1.2, 1),  P(U'\U0001F411', 1.3, 1),
             P(U'\U0001F410', 1.4, 1),        P(U'\U0001F40E', 1.8, 1),  P(U'\U0001F999', 1.7, 1),
             P(U'\U0001F402', 1.6, 1),        P(U'\U0001F40F', 1.4, 1),  P(U'\U0001F413', 1.1, 2),
             P(U'\U0001F414', 1.0, 2),        P(U'\U0001F424', 0.7, 2),  P(U'\U0001F986', 0.9, 2),
             P(U'\U0001F983', 1.2, 2),        P(U'\U0001F9A2', 1.1, 2),  P(U'\U0001F407', 0.9, 3),
             P(U'\U0001F415', 1.1, 3),        P(U'\U0001F408', 1.0, 3),  P(U'\U0001F401', 0.6, 3),
             P(U'\U0001F40C', 0.6, 3),        P(U'\U0001F994', 0.7, 3),  P(U'\U0001F43F', 0.8, 3),
             P(U'\U0001F438', 0.7, 3),        P(U'\U0001F33B', 1.3, 4),  P(U'\U0001F337', 0.9, 4),
             P(U'\U0001F33C', 0.7, 4, false), P(U'\U0001F339', 0.9, 4),  P(U'\U0001F344', 0.7, 4),
             P(U'\U0001F331', 0.6, 4),        P(U'\U0001F33F', 0.8, 4),  P(U'\U0001F955', 0.8, 5),
             P(U'\U0001F33D', 1.0, 5),        P(U'\U0001F383', 0.9, 5),  P(U'\U0001F34E', 0.6, 5),
             P(U'\U0001F95A', 0.5, 5, false), P(U'\U0001F353', 0.55, 5), P(U'\U0001F345', 0.6, 5),
             P(U'\U0001F954', 0.6, 5),        P(U'\U0001F350', 0.6, 5),  P(U'\U0001F9FA', 0.9, 6),
             P(U'\U0001FAA3', 0.9, 6),        P(U'\U0001F69C', 1.5, 6),  P(U'\U0001F6DE', 1.0, 6),
             P(U'\U0001FA9C', 1.6, 6),        P(U'\U0001FAB5', 0.8, 6)}});
    return theme;
}

}  // namespace backend

// The harbour: a pier, the sea with its boats, a lighthouse and a town on the headland.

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

// x is the middle of the tower and base the foot of its rock. Sizes are fixed pixels, with the
// roof's tip 286 above base. The arc from pi to 2 pi is the upper half of the circle, as y grows
// downwards; scaled, it makes a rock 380 wide and 50 high.
void Lighthouse(cairo_t* cr, double x, double base) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, 190, 50);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    FillVertical(cr, base - 50, base, {{0, Hex(0x8b8f99)}, {1, Hex(0x5d6270)}});
    double top = base - 230;
    cairo_move_to(cr, x - 30, base - 30);
    cairo_line_to(cr, x - 18, top);
    cairo_line_to(cr, x + 18, top);
    cairo_line_to(cr, x + 30, base - 30);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xfaf6ee));
    cairo_fill(cr);
    for (int band = 0; band < 3; ++band) {
        // The bands follow the taper of the tower, whose half width falls by 12 over 200 pixels.
        // For band 0, y0 is base - 60 and y1 is base - 90, so t0 is 0.15 and t1 is 0.3, and the
        // half width goes from 28.2 to 26.4.
        double y0 = base - 30 - (band * 2 + 1) * 30, y1 = y0 - 30;
        double t0 = (base - 30 - y0) / (base - 30 - top), t1 = (base - 30 - y1) / (base - 30 - top);
        cairo_move_to(cr, x - 30 + 12 * t0, y0);
        cairo_line_to(cr, x - 30 + 12 * t1, y1);
        cairo_line_to(cr, x + 30 - 12 * t1, y1);
        cairo_line_to(cr, x + 30 - 12 * t0, y0);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xd2493c));
    cairo_fill(cr);
    // Between the tower and the lantern: the light spills over the tower's top, while the lantern
    // is painted clear above it.
    Glow(cr, x, top - 22, 90, Hex(0xfff0a0, 0.7));
    cairo_rectangle(cr, x - 16, top - 34, 32, 34);
    SetColour(cr, Hex(0xffe68a));
    cairo_fill(cr);
    cairo_move_to(cr, x - 22, top - 34);
    cairo_line_to(cr, x, top - 56);
    cairo_line_to(cr, x + 22, top - 34);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x3d4a5c));
    cairo_fill(cr);
}

void PaintHarbour(cairo_t* cr, Random& random) {
    // 0.47 is the horizon. Sky, headland and sea all meet there, so they have to move together.
    cairo_rectangle(cr, 0, 0, W, H * 0.47);
    FillVertical(cr, 0, H * 0.47, {{0, Hex(0x86c5e6)}, {0.6, Hex(0xcbe7f2)}, {1, Hex(0xffe2bb)}});
    Glow(cr, W * random.Between(0.4, 0.6), H * 0.36, 220, Hex(0xfff0c8, 0.7));
    for (int i = 0; i < 3; ++i) {
        Cloud(cr, random.Between(80, W - 80), random.Between(H * 0.06, H * 0.24),
              random.Between(30, 52));
    }
    // Gulls far off, a stroke of two wings each.
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        double x = random.Between(W * 0.3, W * 0.8), y = random.Between(H * 0.08, H * 0.3);
        double span = random.Between(8, 16);
        // Both wings meet at x, y, with the tips out and up: a span of 10 puts them 10 to the side
        // and 3 above.
        cairo_move_to(cr, x - span, y - span * 0.3);
        cairo_curve_to(cr, x - span * 0.5, y - span * 0.7, x - span * 0.2, y - span * 0.4, x, y);
        cairo_curve_to(cr, x + span * 0.2, y - span * 0.4, x + span * 0.5, y - span * 0.7, x + span,
                       y - span * 0.3);
        SetColour(cr, Hex(0x4d5b6e, 0.7));
        cairo_stroke(cr);
    }
    // A headland with a little town on it.
    cairo_move_to(cr, 0, H * 0.47);
    cairo_curve_to(cr, 0, H * 0.3, W * 0.25, H * 0.33, W * 0.42, H * 0.47);
    cairo_close_path(cr);
    FillVertical(cr, H * 0.3, H * 0.47, {{0, Hex(0x9fbf8f)}, {1, Hex(0x7f9f76)}});
    static const unsigned walls[] = {0xf2d3a0, 0xe9a88c, 0xf6efe2, 0xa9c9d8, 0xf0c36e};
    for (double x = 20; x < W * 0.36; x += random.Between(34, 50)) {
        // The houses follow this sine and not the headland's own curve, so a new shape for one
        // needs a new shape for the other. It peaks at 0.2 of the width, where slope is 0.34 H,
        // and is back down to about 0.43 H at 0.36.
        double slope =
            H * 0.47 - (H * 0.47 - H * 0.34) * std::sin(std::min(1.0, x / (W * 0.36)) * M_PI * 0.9);
        double w = random.Between(26, 38), h = random.Between(22, 34);
        // The wall reaches 8 pixels below the slope line. The roof sticks out 3 on each side, and
        // its ridge is 14 above the eaves.
        cairo_rectangle(cr, x, slope - h + 8, w, h);
        // The 5 is the length of walls and has to grow with it.
        SetColour(cr, Hex(walls[random.Below(5)]));
        cairo_fill(cr);
        cairo_move_to(cr, x - 3, slope - h + 8);
        cairo_line_to(cr, x + w / 2, slope - h - 6);
        cairo_line_to(cr, x + w + 3, slope - h + 8);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xb4533f));
        cairo_fill(cr);
    }
    // Painted after the town, so the sea covers any house foot that hangs below the horizon. It
    // runs on to 0.8, under the pier that starts at 0.78.
    cairo_rectangle(cr, 0, H * 0.47, W, H * 0.33);
    FillVertical(cr, H * 0.47, H * 0.8,
                 {{0, Hex(0x86cde0)}, {0.4, Hex(0x3f97bf)}, {1, Hex(0x226b95)}});
    Lighthouse(cr, W * random.Between(0.86, 0.93), H * 0.48);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 70; ++i) {
        double y = random.Between(H * 0.49, H * 0.78), x = random.Between(0, W);
        // Nearer waves are longer and thicker: the length grows from 8 at 0.49 of the height to 37
        // at 0.78.
        double len = 8 + 30 * (y - H * 0.49) / (H * 0.3);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len / 3, y - 3, x + len * 2 / 3, y - 3, x + len, y);
        cairo_set_line_width(cr, 1.5 + (y - H * 0.49) / 80);
        SetColour(cr, Hex(0xe3f6fb, 0.55));
        cairo_stroke(cr);
    }
    // The pier: planks, a beam along its edge and posts with a rope between them.
    cairo_rectangle(cr, 0, H * 0.78, W, H * 0.22);
    FillVertical(cr, H * 0.78, H, {{0, Hex(0xcf9f66)}, {1, Hex(0xa06f40)}});
    cairo_set_line_width(cr, 2);
    // The gaps widen towards the viewer: the first lines lie 0, 24, 52 and about 84.7 pixels below
    // 0.8 H.
    for (double y = H * 0.8; y < H; y += 24 + (y - H * 0.8) / 6) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        SetColour(cr, Hex(0x7d5330, 0.5));
        cairo_stroke(cr);
        // Plank ends, in the colour still set from the long line. Their 22 pixels are less than
        // the smallest gap of 24, so none crosses the next line.
        for (double x = random.Between(0, 160); x < W; x += random.Between(180, 320)) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 22);
            cairo_stroke(cr);
        }
    }
    cairo_rectangle(cr, 0, H * 0.775, W, 12);
    SetColour(cr, Hex(0x6e4526));
    cairo_fill(cr);
    for (double x = 40; x < W; x += 190) {
        RoundedRect(cr, x - 9, H * 0.735, 18, 48, 6);
        SetColour(cr, Hex(0x5e3b20));
        cairo_fill(cr);
        // No rope leaves the last post. Each rope lies over the post it starts from, while the
        // next post is painted over its far end.
        if (x + 190 < W) {
            cairo_move_to(cr, x, H * 0.745);
            cairo_curve_to(cr, x + 60, H * 0.78, x + 130, H * 0.78, x + 190, H * 0.745);
            cairo_set_line_width(cr, 3);
            SetColour(cr, Hex(0xe8d3a8));
            cairo_stroke(cr);
        }
    }
}

}  // namespace

Theme HarbourTheme() {
    Theme theme{"harbour", PaintHarbour, {}};
    theme.hazeColour = 0xd8ecf4;
    theme.vignette = 0.18;
    theme.zones.push_back(
        {.top = 0.06,
         .bottom = 0.3,
         .farScale = 0.6,
         .nearScale = 1,
         .minCount = 2,
         .maxCount = 4,
         .layer = 0,
         .shadow = 0,
         .props = {P(U'\U0001F54A', 0.8, 1), P(U'\U0001F426', 0.6, 1), P(U'\U0001FA81', 0.9, 2),
                   P(U'\U0001F388', 0.8, 2, false), P(U'\U0001F99C', 0.8, 1)}});
    // Ends at 0.8 of the width, short of the lighthouse, whose middle is at 0.86 or further right.
    // All props share kin 1, so any of them can stand in for any other.
    theme.zones.push_back(
        {.right = 0.8,
         .top = 0.52,
         .bottom = 0.6,
         .farScale = 0.5,
         .nearScale = 0.75,
         .minCount = 3,
         .maxCount = 5,
         .layer = 1,
         .shadow = 0.12,
         .haze = 0.3,
         .props = {P(U'\u26F5', 1.6, 1), P(U'\U0001F6A4', 1.2, 1), P(U'\U0001F6E5', 1.5, 1),
                   P(U'\U0001F6A2', 2.2, 1), P(U'\u26F4', 2.0, 1), P(U'\U0001F6F3', 2.0, 1),
                   P(U'\U0001F6F6', 1.0, 1)}});
    // Nearer water on the same layer as the zone before. The bottom at 0.74 stays above the pier's
    // beam at 0.775. Kin 1 here has nothing to do with kin 1 further out, as kin counts only
    // within a zone.
    theme.zones.push_back(
        {.top = 0.63,
         .bottom = 0.74,
         .farScale = 0.85,
         .nearScale = 1.2,
         .minCount = 5,
         .maxCount = 7,
         .layer = 1,
         .shadow = 0.12,
         .haze = 0.1,
         .props = {P(U'\U0001F986', 0.8, 2), P(U'\U0001F9A2', 1.0, 2), P(U'\U0001F42C', 1.1, 2),
                   P(U'\U0001F9AD', 1.0, 2), P(U'\U0001F433', 1.3, 2),
                   P(U'\U0001F6DF', 0.8, 3, false), P(U'\U0001F6A3', 1.1, 1)}});
    // Starts at 0.84, clear of the pier's edge at 0.78, so that things rest on the planks. The
    // strip is shallow, hence scales as close as 1.2 and 1.5.
    theme.zones.push_back(
        {.top = 0.84,
         .bottom = 0.97,
         .farScale = 1.2,
         .nearScale = 1.5,
         .minCount = 15,
         .maxCount = 19,
         .layer = 2,
         .shadow = 0.32,
         .props = {
             P(U'\U0001F4E6', 1.0, 1), P(U'\U0001F6E2', 1.0, 1),    P(U'\U0001F9F0', 0.8, 1),
             P(U'\U0001FAA3', 0.8, 1), P(U'\U0001F9FA', 0.9, 1),    P(U'\U0001F9F3', 0.9, 1),
             P(U'\U0001F392', 0.9, 1), P(U'\u2693', 1.1, 2, false), P(U'\U0001F6DF', 0.9, 2, false),
             P(U'\U0001F9ED', 0.7, 2), P(U'\U0001FA9D', 0.7, 2),    P(U'\U0001FAA2', 0.7, 2),
             P(U'\U0001F3A3', 1.3, 2), P(U'\U0001F980', 0.7, 3),    P(U'\U0001F41A', 0.6, 3),
             P(U'\U0001F41F', 0.7, 3), P(U'\U0001F420', 0.7, 3),    P(U'\U0001F99E', 0.9, 3),
             P(U'\U0001F990', 0.6, 3), P(U'\U0001F419', 0.9, 3),    P(U'\U0001F421', 0.7, 3),
             P(U'\U0001F991', 0.9, 3), P(U'\U0001F408', 0.9, 4),    P(U'\U0001F415', 1.0, 4),
             P(U'\U0001F99C', 0.9, 4), P(U'\U0001F426', 0.6, 4),    P(U'\U0001F3EE', 1.0, 5),
             P(U'\U0001F526', 0.7, 5), P(U'\U0001FA9C', 1.4, 5),    P(U'\U0001F6B2', 1.2, 5),
             P(U'\U0001F6F4', 1.1, 5), P(U'\u26F1', 1.6, 5),        P(U'\U0001FA91', 1.1, 5),
             P(U'\U0001F964', 0.6, 6), P(U'\U0001F366', 0.7, 6),    P(U'\U0001F349', 0.6, 6),
             P(U'\U0001F34B', 0.5, 6)}});
    return theme;
}

}  // namespace backend

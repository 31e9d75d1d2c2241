// The open-air themes: a farm by day, a camp by a lake at dusk, a village in the snow.

#include <cmath>

#include "image.h"
#include "paint_kit.h"
#include "theme_props.h"
#include "themes.h"

namespace backend {
namespace {

using namespace paint;
// Both are doubles so that the layout can be written as fractions of the picture, such as H *
// 0.62. Lengths given as plain numbers, such as a barn 190 wide or a sun of radius 44, do not
// follow the picture size.
constexpr double W = kPictureWidth;
constexpr double H = kPictureHeight;

// Scatters count tufts of three bent blades between the heights y0 and y1, which must differ
// because the scale divides by y1 - y0. Each tuft is stroked on its own, so a translucent colour
// does not darken where the blades of one tuft cross, but does where two tufts overlap.
void GrassTufts(cairo_t* cr, Random& random, double y0, double y1, Colour c, int count) {
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = random.Between(0, W), y = random.Between(y0, y1);
        // Tufts grow towards the viewer: s is 0.4 at y0 and 1 at y1, so a blade is 6.4 high at the
        // back and 16 at the front.
        double s = 0.4 + 0.6 * (y - y0) / (y1 - y0);
        for (int blade = -1; blade <= 1; ++blade) {
            cairo_move_to(cr, x + blade * 3 * s, y);
            cairo_curve_to(cr, x + blade * 4 * s, y - 8 * s, x + blade * 7 * s, y - 12 * s,
                           x + blade * 9 * s, y - 16 * s);
        }
        SetColour(cr, c);
        cairo_stroke(cr);
    }
}

// x is the left wall and base the ground line; the proportions follow from the width w. At w = 190
// the wall is 117.8 high, the roof rises another 79.8 and overhangs 15.2 on each side, so the barn
// stands 197.6 high.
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
    // The door frame and its crossed braces share one path and one stroke. The path starts empty
    // here, since the cairo_fill of the roof cleared it.
    cairo_rectangle(cr, x + w * 0.34, base - h * 0.62, w * 0.32, h * 0.62);
    cairo_move_to(cr, x + w * 0.34, base - h * 0.62);
    cairo_line_to(cr, x + w * 0.66, base);
    cairo_move_to(cr, x + w * 0.66, base - h * 0.62);
    cairo_line_to(cr, x + w * 0.34, base);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w * 0.42, base - h - w * 0.22, w * 0.16, w * 0.14);
    SetColour(cr, Hex(0xf3d17a));
    // A plain fill would clear the path; the preserving one keeps the loft window's rectangle for
    // the outline stroked below.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xfaf3e6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// y is the ground line. Posts stand every 64 units from the left end, reach from 38 above the line
// to 2 below it, and are drawn after the rails so that they sit in front. When the length is no
// multiple of 64, the rails run on a little past the last post.
void Fence(cairo_t* cr, double y, double from, double to) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double rail : {y - 26.0, y - 12.0}) {
        cairo_move_to(cr, from, rail);
        cairo_line_to(cr, to, rail);
    }
    cairo_set_line_width(cr, 6);
    SetColour(cr, Hex(0xb98a57));
    cairo_stroke(cr);
    for (double x = from; x <= to; x += 64) {
        RoundedRect(cr, x - 4, y - 38, 8, 40, 3);
    }
    SetColour(cr, Hex(0x9a6d40));
    cairo_fill(cr);
}

// Paints from back to front, as later shapes cover earlier ones: sky, sun, clouds, hills, barn,
// field, path, fence, grass and flowers. FarmTheme's zones use fractions that fit these heights,
// so a horizon moved here has to move there too.
void PaintFarm(cairo_t* cr, Random& random) {
    // The sky reaches down to 0.62 H while the field begins at 0.6 H; the overlap leaves no bare
    // strip between them.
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
    // The barn's base at 0.58 H lies above the field's upper edge at 0.6 H, so the field painted
    // next does not cut into it.
    Barn(cr, W * random.Between(0.04, 0.12), H * 0.58, 190);
    cairo_rectangle(cr, 0, H * 0.6, W, H * 0.4);
    FillVertical(cr, H * 0.6, H, {{0, Hex(0x92cc66)}, {1, Hex(0x5c9a3b)}});
    // A dirt path from the viewer to the barn door.
    double foot = W * random.Between(0.45, 0.6);
    // The outline climbs the left edge, crosses at the top and comes down the right edge. It is
    // 180 wide at the bottom of the picture and 0.04 W at the field's edge, where it spans 0.16 W
    // to 0.2 W; the random value moves only the near end.
    cairo_move_to(cr, foot - 90, H);
    cairo_curve_to(cr, foot - 60, H * 0.8, W * 0.3, H * 0.7, W * 0.16, H * 0.6);
    cairo_line_to(cr, W * 0.2, H * 0.6);
    cairo_curve_to(cr, W * 0.34, H * 0.7, foot + 40, H * 0.82, foot + 90, H);
    cairo_close_path(cr);
    FillVertical(cr, H * 0.6, H, {{0, Hex(0xe7cf9e)}, {1, Hex(0xd4b07a)}});
    // Starting at 0.3 W keeps the fence to the right of the path's far end, so it does not bar the
    // way to the barn.
    Fence(cr, H * 0.62, W * 0.3, W);
    GrassTufts(cr, random, H * 0.64, H, Hex(0x4f8a32, 0.55), 90);
    for (int i = 0; i < 70; ++i) {
        static const unsigned petals[] = {0xffffff, 0xffe066, 0xff9fb8, 0xc9a7ff};
        cairo_arc(cr, random.Between(0, W), random.Between(H * 0.63, H), random.Between(1.5, 3.5),
                  0, 2 * M_PI);
        // The 4 is the length of petals, and the two have to change together.
        SetColour(cr, Hex(petals[random.Below(4)], 0.85));
        cairo_fill(cr);
    }
}

// Trees stand 22 to 44 apart and the row starts beyond the left edge, so it does not begin with a
// gap. With tall = 110 a tree is 66 to 121 high, and its lowest tier reaches 0.42 of that to each
// side, so neighbours merge into a wood.
void PineRow(cairo_t* cr, Random& random, double base, double tall, Colour c) {
    for (double x = -20; x < W + 20; x += random.Between(22, 44)) {
        double h = tall * random.Between(0.6, 1.1), w = h * 0.42;
        for (int tier = 0; tier < 3; ++tier) {
            // In a tree 100 high the tiers span 100 to 18, 75 to 10 and 50 to 2 above the base,
            // with half widths of 25.2, 33.6 and 42. They overlap but wind the same way, so
            // cairo's default fill rule leaves no holes where they cross.
            double top = base - h + tier * h * 0.25, bottom = base - h * 0.18 + tier * h * 0.08;
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + w * (0.6 + tier * 0.2), bottom);
            cairo_line_to(cr, x - w * (0.6 + tier * 0.2), bottom);
            cairo_close_path(cr);
        }
        // One fill after the three tiers gives a tree a single shade, and the jitter is drawn anew
        // for the next tree.
        SetColour(cr, Jitter(c, random, 0.02));
        cairo_fill(cr);
    }
}

// Works from back to front like PaintFarm, with two rows of pines for depth: a tall bluish one at
// 0.53 H and a shorter, greener one at 0.585 H. CampTheme places its zones by the lake and meadow
// heights used here.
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
    // This base line lies 0.005 H below the meadow's upper edge, so the meadow painted next laps
    // over it.
    PineRow(cr, random, H * 0.585, 70, Hex(0x2d4a3a));
    cairo_rectangle(cr, 0, H * 0.58, W, H * 0.42);
    FillVertical(cr, H * 0.58, H, {{0, Hex(0x6f9a4b)}, {1, Hex(0x3f6a2d)}});
    // The lake, with the sunset in it.
    cairo_save(cr);
    // Under this transformation the unit circle becomes an ellipse from 0.02 W to 0.52 W and from
    // 0.58 H to 0.69 H. cairo_restore undoes the scaling but keeps the path, so the gradient can
    // be given in picture coordinates and covers just the lake's height.
    cairo_translate(cr, W * 0.27, H * 0.635);
    cairo_scale(cr, W * 0.25, H * 0.055);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillVertical(cr, H * 0.58, H * 0.69,
                 {{0, Hex(0xe8a08a)}, {0.4, Hex(0x7d78b0)}, {1, Hex(0x3f568a)}});
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 14; ++i) {
        // Between 0.6 H and 0.67 H the ellipse is at least about 0.08 W to 0.46 W wide, so glints
        // that start between 0.1 W and 0.44 W start on the water.
        double y = random.Between(H * 0.6, H * 0.67), x = random.Between(W * 0.1, W * 0.44);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.Between(20, 60), y);
        SetColour(cr, Hex(0xffe0c0, 0.45));
        cairo_stroke(cr);
    }
    // Firelight on the grass, at a fixed spot: this function is told nothing of where props go. It
    // comes before the tufts so that they stand out against it.
    Glow(cr, W * 0.66, H * 0.88, 300, Hex(0xffb347, 0.3));
    GrassTufts(cr, random, H * 0.7, H, Hex(0x2f5421, 0.6), 80);
}

// x is the left wall and base the ground line; nearly all sizes scale with w. Chimney, roof, snow
// and windows follow the wall in that order, because the later ones hide the rough ends of the
// earlier.
void Cottage(cairo_t* cr, Random& random, double x, double base, double w) {
    static const unsigned walls[] = {0xc46b4e, 0x7d9fc0, 0xe0b35a, 0x9c6b9e, 0x8fb08a};
    double h = w * 0.7;
    cairo_rectangle(cr, x, base - h, w, h);
    SetColour(cr, Jitter(Hex(walls[random.Below(5)]), random, 0.04));
    cairo_fill(cr);
    // The chimney goes in before the roof, which hides its foot. At w = 100 it spans 55 down to 15
    // above the eaves, while the roof's slope there lies between 34 and 23, so the lower end is
    // covered and the top stands clear.
    cairo_rectangle(cr, x + w * 0.7, base - h - w * 0.55, w * 0.14, w * 0.4);
    SetColour(cr, Hex(0x6b4a3a));
    cairo_fill(cr);
    cairo_move_to(cr, x - w * 0.12, base - h);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.5);
    cairo_line_to(cr, x + w * 1.12, base - h);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x5a3b34));
    cairo_fill(cr);
    // Snow on the roof, thick and rounded at the eaves.
    cairo_move_to(cr, x - w * 0.14, base - h + 4);
    // The outline runs over the ridge and back along a curved underside. At w = 100 the ridge of
    // the snow is 54 above the eaves and its underside 32, so it is 22 deep there and the brown
    // roof shows below it.
    cairo_line_to(cr, x + w / 2, base - h - w * 0.54);
    cairo_line_to(cr, x + w * 1.14, base - h + 4);
    cairo_curve_to(cr, x + w * 0.9, base - h - 8, x + w * 0.6, base - h - w * 0.3, x + w / 2,
                   base - h - w * 0.32);
    cairo_curve_to(cr, x + w * 0.4, base - h - w * 0.3, x + w * 0.1, base - h - 8, x - w * 0.14,
                   base - h + 4);
    SetColour(cr, Hex(0xf8fbff));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        // The panes span 0.18 w to 0.4 w and 0.6 w to 0.82 w, which leaves the same margin at both
        // walls. The glow is centred on the pane, half of 0.22 w in from its corner, and painted
        // first so that the pane keeps a sharp edge.
        double wx = x + w * (0.18 + i * 0.42), wy = base - h * 0.72;
        Glow(cr, wx + w * 0.11, wy + w * 0.11, w * 0.35, Hex(0xffc861, 0.45));
        RoundedRect(cr, wx, wy, w * 0.22, w * 0.22, 3);
        SetColour(cr, Hex(0xffd77a));
        cairo_fill(cr);
    }
}

// Goes from sky to falling snow, back to front. Unlike the farm and the camp it draws no ground
// rectangle: the last Hills call makes the foreground, and it comes after the cottages so that
// they stand behind the snowbank.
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
    // A mountain advances x by 0.55 to 0.8 of its own width, so neighbours overlap: one 300 wide
    // is followed 165 to 240 further on. As the step is shorter than the mountain, the last one
    // also reaches past the right edge.
    while (x < W) {
        double w = random.Between(220, 360), peak = H * random.Between(0.26, 0.38);
        cairo_move_to(cr, x, H * 0.55);
        cairo_line_to(cr, x + w / 2, peak);
        cairo_line_to(cr, x + w, H * 0.55);
        cairo_close_path(cr);
        FillVertical(cr, peak, H * 0.55, {{0, Hex(0xf0f2fb)}, {1, Hex(0x9ea8cf)}});
        // The shaded flank is a translucent triangle over the mountain just filled, from the peak
        // to the right foot. For a width of 300 its base runs from 186 to 300, so the shadow's
        // edge slants and some of the right half stays lit.
        cairo_move_to(cr, x + w / 2, peak);
        cairo_line_to(cr, x + w, H * 0.55);
        cairo_line_to(cr, x + w * 0.62, H * 0.55);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x6d76a8, 0.35));
        cairo_fill(cr);
        x += w * random.Between(0.55, 0.8);
    }
    Hills(cr, random, H * 0.55, 12, Hex(0xeef2fa), Hex(0xd3dcee), 1.8);
    // Cottages start at least 150 apart. The widest, at w = 100, ends its snow 114 from its own x,
    // and the next begins no earlier than 136, so two roofs do not touch.
    for (double cx = random.Between(10, 80); cx < W - 60; cx += random.Between(150, 230)) {
        Cottage(cr, random, cx, H * 0.6, random.Between(70, 100));
    }
    Hills(cr, random, H * 0.62, 10, Hex(0xf8fafe), Hex(0xc9d6ea), 2.2);
    // Flakes fall over the whole picture, so they come last, in front of all that is painted here.
    for (int i = 0; i < 160; ++i) {
        cairo_arc(cr, random.Between(0, W), random.Between(0, H), random.Between(1, 3), 0,
                  2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, random.Between(0.35, 0.85));
        cairo_fill(cr);
    }
}

}  // namespace

// Nothing is painted here: the theme holds PaintFarm as a function to be called later, and the
// zones say where props may go. The zones run from the sky to the foreground as layers 0, 1 and 2
// and together ask for 33 to 43 props.
Theme FarmTheme() {
    Theme theme{"farm", PaintFarm, {}};
    theme.hazeColour = 0xcfe6f2;
    // Designated initialisers have to keep the order in which the zone declares its fields; a
    // field left out, such as left here, takes its default. Props in the sky cast no shadow, so
    // that is set to 0.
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
    // The left limit of 0.3 matches the start of the fence and keeps large trees and houses off
    // the barn. The band ends at 0.6, where the painted field begins.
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
    // The foreground starts at 0.65, just below the fence line at 0.62 H, and carries most of the
    // props: 26 to 32 of them, against at most 11 in the other two zones together.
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

// Has four zones, two of them on layer 1, because the lake and the shore beside it take different
// props. Together they ask for 31 to 43.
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
    // This zone lies on the lake: its limits fall inside the box of the painted ellipse, 0.02 to
    // 0.52 across and 0.58 to 0.69 down. Its props are a canoe and water animals, so moving the
    // lake means moving these numbers.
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
    // Starts at half the width, close to the lake's right end at 0.52 W, so that trees, tents and
    // deer stand on land.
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
    // Begins at 0.7, just under the lake's lower edge at 0.69 H, so these props are based on the
    // meadow and not on the water.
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

// Built like FarmTheme, with a sky, a far and a near zone that together ask for 29 to 39 props.
Theme WinterTheme() {
    Theme theme{"winter village", PaintWinter, {}};
    theme.hazeColour = 0xcad0ea;
    theme.vignette = 0.22;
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
    // The band starts at 0.61, right below the cottages' base line at 0.6 H, so its trees and
    // snowmen stand in front of the painted village.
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

// The themes of goods on display: kitchen shelves, and a market square with its stalls.

#include <cmath>

#include "image.h"
#include "paint_kit.h"
#include "theme_props.h"
#include "themes.h"

namespace backend {
namespace {

using namespace paint;
// Painters mix two kinds of length: fractions of W and H, which follow the picture's size, and
// plain numbers such as stripe widths, which stay the same when it changes.
constexpr double W = kPictureWidth;
constexpr double H = kPictureHeight;
// Heights of the boards as fractions of H, from top to bottom. PaintKitchen draws the boards at
// these heights and KitchenTheme stands its goods on them, so changing a value moves both
// together. KitchenTheme pairs the entries by index with its three lists of goods.
constexpr double kShelves[] = {0.31, 0.57, 0.83};

// The board spans y - 4 to y + 22, so y lies just under its top edge. It is painted from back to
// front: shadow, brackets, then the wood over both.
void Shelf(cairo_t* cr, double y, double from, double to) {
    // The shadow it casts on the wall below.
    cairo_rectangle(cr, from, y + 20, to - from, 34);
    // The shadow starts at y + 20 while the front of the board reaches y + 22. The overlap of two
    // leaves no strip of bare wall between them.
    FillVertical(cr, y + 20, y + 54, {{0, Hex(0x4a2a10, 0.3)}, {1, Hex(0x4a2a10, 0)}});
    // Three brackets, one in the middle and one 90 in from either end. They are right-angled
    // triangles with the upright side on the right, and their tops are hidden by the board painted
    // next.
    for (double x : {from + 90, (from + to) / 2, to - 90}) {
        cairo_move_to(cr, x - 6, y + 20);
        cairo_line_to(cr, x + 6, y + 20);
        cairo_line_to(cr, x + 6, y + 58);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x6b4423));
        cairo_fill(cr);
    }
    // The light strip is the upper surface catching the light; the darker gradient below it is the
    // front edge. They meet at y + 4.
    cairo_rectangle(cr, from, y - 4, to - from, 8);
    SetColour(cr, Hex(0xe3b37a));
    cairo_fill(cr);
    cairo_rectangle(cr, from, y + 4, to - from, 18);
    FillVertical(cr, y + 4, y + 22, {{0, Hex(0xb67c46)}, {1, Hex(0x87552c)}});
}

// Each layer covers the one before: wall, stripes, flowers, window, and last the shelves, which
// must stay in front of the wallpaper and the window.
void PaintKitchen(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H);
    FillVertical(cr, 0, H, {{0, Jitter(Hex(0xf8e8c8), random, 0.02)}, {1, Hex(0xeed3a6)}});
    // Wallpaper: soft stripes with little flowers between them.
    Colour stripe = Jitter(Hex(0x3b8a86, 0.07), random, 0.05);
    // The stripe colour was drawn once before the loop, so every stripe has the same tint. A
    // stripe is 26 wide in a period of 64, which leaves a gap of 38.
    for (double x = 0; x < W; x += 64) {
        cairo_rectangle(cr, x, 0, 26, H);
        SetColour(cr, stripe);
        cairo_fill(cr);
    }
    // The gap runs from 26 to 64, so its middle is 45, where the first column of flowers stands.
    for (double x = 45; x < W; x += 64) {
        for (double y = 30; y < H; y += 58) {
            // Odd columns drop by 29, half the row distance of 58, which staggers the flowers. The
            // cast makes the division a whole-number one: x = 45 gives column 0 and no shift, x =
            // 109 gives column 1 and a shift of 29.
            cairo_arc(cr, x, y + (static_cast<int>(x) / 64 % 2) * 29, 3.5, 0, 2 * M_PI);
            SetColour(cr, Hex(0xd9725f, 0.28));
            cairo_fill(cr);
        }
    }
    // A window in the upper corner, with the day outside.
    double wx = random.Chance(0.5) ? W * 0.06 : W * 0.78;
    // The outline is laid twice. This first one is filled with sky and the cloud goes on top; the
    // second is stroked afterwards, so the frame lies over the edge of the sky.
    RoundedRect(cr, wx, 22, 230, 150, 10);
    FillVertical(cr, 22, 172, {{0, Hex(0x8ccdee)}, {1, Hex(0xd8f0f7)}});
    Cloud(cr, wx + 80, 80, 22);
    cairo_set_line_width(cr, 10);
    SetColour(cr, Hex(0xfaf6ee));
    RoundedRect(cr, wx, 22, 230, 150, 10);
    // The upright bar joins the same path as the frame, and one stroke paints both. It stands at
    // 115, half of the width of 230, and ends at 172, which is 22 + 150.
    cairo_move_to(cr, wx + 115, 22);
    cairo_line_to(cr, wx + 115, 172);
    cairo_stroke(cr);
    for (double y : kShelves) Shelf(cr, H * y, 22, W - 22);
}

// Paints eight stripes of equal width between left and right, then a fading shadow under them.
// Even stripes take a and odd ones b, so with eight the two ends differ in colour.
void Awning(cairo_t* cr, double left, double right, double top, Colour a, Colour b) {
    double depth = 80;
    int stripes = 8;
    double step = (right - left) / stripes;
    for (int i = 0; i < stripes; ++i) {
        double x = left + i * step;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + step, top);
        cairo_line_to(cr, x + step, top + depth);
        // The arc begins at angle 0, the point the last line reached, and ends at the stripe's
        // left side, so no stray line joins them and closing the path only adds the left edge.
        cairo_arc_negative(cr, x + step / 2, top + depth, step / 2, 0, M_PI);
        cairo_close_path(cr);
        SetColour(cr, i % 2 ? b : a);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, left, top + depth - 4, right - left, 30);
    FillVertical(cr, top + depth, top + depth + 30,
                 {{0, Hex(0x3a2410, 0.22)}, {1, Hex(0x3a2410, 0)}});
}

// The order hides the joints: the awning covers the tops of the posts and the cloth covers their
// feet. The posts end at 0.8 H, and the cloth hangs to 0.63 H + 6 + 0.17 H, which is 6 lower.
void Stall(cairo_t* cr, double left, double right, Colour a, Colour b, Colour cloth) {
    double awning = H * 0.2, table = H * 0.63;
    for (double x : {left + 14, right - 14}) {
        cairo_rectangle(cr, x - 7, awning, 14, H * 0.8 - awning);
        SetColour(cr, Hex(0x8a5a32));
        cairo_fill(cr);
    }
    // The awning reaches 10 past the table on both sides, and so past the posts too, which stand
    // inside the table's ends.
    Awning(cr, left - 10, right + 10, awning, a, b);
    // The line the goods hang from.
    cairo_move_to(cr, left + 14, H * 0.335);
    // The ends are tied at the centres of the posts. Both control points lie at 0.35 H, but a
    // cubic curve covers three quarters of that drop, so the middle sags to about 0.346 H.
    // MarketTheme hangs its goods at 0.34, between the ends and this lowest point.
    cairo_curve_to(cr, left + (right - left) * 0.3, H * 0.35, left + (right - left) * 0.7, H * 0.35,
                   right - 14, H * 0.335);
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0x5e3b20));
    cairo_stroke(cr);
    // The table top is centred on 0.63 H, and the zones in MarketTheme put their goods at 0.627.
    // Move the two together, or the goods will float or sink.
    cairo_rectangle(cr, left, table - 6, right - left, 12);
    SetColour(cr, Hex(0xcf9c63));
    cairo_fill(cr);
    cairo_rectangle(cr, left, table + 6, right - left, H * 0.17);
    FillVertical(cr, table + 6, table + 6 + H * 0.17,
                 {{0, cloth}, {1, Mix(cloth, Hex(0x2a1a10), 0.3)}});
    cairo_rectangle(cr, left, table + 6 + H * 0.17, right - left, 26);
    FillVertical(cr, table + 6 + H * 0.17, table + 32 + H * 0.17,
                 {{0, Hex(0x3a2410, 0.3)}, {1, Hex(0x3a2410, 0)}});
}

// The windows of one house front: arched or with shutters, some with a box of flowers.
void Window(cairo_t* cr, Random& random, double x, double w, double top) {
    static const unsigned shutters[] = {0x2f7d7a, 0x6d8f4e, 0x9a5a3c, 0x3f5f8a};
    static const unsigned flowers[] = {0xe05a6a, 0xf2c14e, 0xf29bb8, 0xffffff};
    // Style and shutter colour are drawn once per house, so its windows match. The shutter colour
    // is drawn for arched houses too, where it goes unused.
    bool arched = random.Chance(0.5);
    Colour shutter = Hex(shutters[random.Below(4)]);
    // Rows start 30 below the top of the house and stop before 0.45 H, which leaves the lower part
    // of the front bare behind the stalls.
    for (double wy = top + 30; wy < H * 0.45; wy += 80) {
        // The test keeps the 36 wide pane inside the wall. A house 190 wide gets windows at 26 and
        // 92, since 158 + 40 is too far; one 290 wide gets four, the last at 224.
        for (double wx = x + 26; wx + 40 < x + w; wx += 66) {
            if (arched) {
                RoundedRect(cr, wx, wy, 36, 50, 14);
            } else {
                cairo_rectangle(cr, wx + 3, wy + 4, 30, 44);
            }
            SetColour(cr, Hex(0x5c7d9c));
            // The path is kept after filling so that the same outline can be stroked as the frame.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            SetColour(cr, Hex(0xfaf4e8));
            cairo_stroke(cr);
            if (!arched) {
                cairo_rectangle(cr, wx - 9, wy + 4, 10, 44);
                cairo_rectangle(cr, wx + 35, wy + 4, 10, 44);
                SetColour(cr, shutter);
                cairo_fill(cr);
            }
            if (random.Chance(0.3)) {
                // Five blossoms, 7 apart, each with its own colour. The box is painted after them
                // and hides their lower halves, so they seem to grow out of it.
                for (int i = 0; i < 5; ++i) {
                    cairo_arc(cr, wx + 4 + i * 7, wy + 50, 4, 0, 2 * M_PI);
                    SetColour(cr, Hex(flowers[random.Below(4)]));
                    cairo_fill(cr);
                }
                RoundedRect(cr, wx - 2, wy + 51, 40, 9, 2);
                SetColour(cr, Hex(0x7a4a2a));
                cairo_fill(cr);
            }
        }
    }
}

// Works from far to near: sky, houses, paving, stalls. The sky stops at 0.3 H because the houses,
// whose tops lie no lower than 0.13 H, cover the full width below it.
void PaintMarket(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, W, H * 0.3);
    FillVertical(cr, 0, H * 0.3, {{0, Hex(0x93cdee)}, {1, Hex(0xeaf5f1)}});
    static const unsigned fronts[] = {0xeab47f, 0xdc8f7c, 0xaecaa3, 0xf2d79c, 0x9fb9d2, 0xe9c4c8};
    // The row starts left of the picture so that the first house looks cut off by the edge. The
    // step stands at the end of the body because the width is drawn anew for each house.
    for (double x = -20; x < W;) {
        double w = random.Between(190, 290), top = H * random.Between(0.03, 0.13);
        // Walls run down to 0.56 H and the paving starts at 0.54 H, so the ground painted later
        // covers their lower edge.
        cairo_rectangle(cr, x, top, w, H * 0.56 - top);
        SetColour(cr, Jitter(Hex(fronts[random.Below(6)]), random, 0.03));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 6, top - 10, w + 12, 12);
        SetColour(cr, Hex(0x7b5a48));
        cairo_fill(cr);
        Window(cr, random, x, w, top);
        x += w;
    }
    cairo_rectangle(cr, 0, H * 0.54, W, H * 0.46);
    FillVertical(cr, H * 0.54, H, {{0, Hex(0xd3bc98)}, {1, Hex(0xa98f6b)}});
    // Rows of stones move apart towards the viewer: the step is 10 at the top of the paving and
    // grows by one for every 14 further down.
    for (double y = H * 0.56; y < H; y += 10 + (y - H * 0.54) / 14) {
        // Size follows depth, from about 0.44 in the first row to nearly 1.4 at the bottom. Stones
        // are 30 s wide and 34 s + 8 apart, so a gap of 4 s + 8 always remains.
        double s = 0.4 + (y - H * 0.54) / (H * 0.46);
        // A random start for each row keeps the stones from lining up in columns.
        for (double x = random.Between(0, 20); x < W; x += 34 * s + 8) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 15 * s, 6 * s);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, Hex(random.Chance(0.5) ? 0xe6d3b3 : 0xb9a07c, 0.55));
            cairo_fill(cr);
        }
    }
    // The stalls mirror each other about the middle of the picture. The zones in MarketTheme lie
    // 0.01 W inside these edges, so a change here must be carried over there.
    Stall(cr, W * 0.05, W * 0.47, Hex(0xd94f45), Hex(0xfaf1e2), Hex(0x2f7d7a));
    Stall(cr, W * 0.53, W * 0.95, Hex(0x2f8a85), Hex(0xfaf1e2), Hex(0xc4573f));
}

// Besides drinks and jars, the list holds cutlery and cookware under 5 and a plant, a candle and a
// basket under 6. The third arguments of the four lists of goods do not overlap, so Join keeps
// their groups apart.
std::vector<Prop> Drinks() {
    return {P(U'\U0001F36F', 1.1, 1), P(U'\U0001FAD9', 1.2, 1), P(U'\U0001F96B', 1.0, 1),
            P(U'\U0001F9C2', 1.0, 1), P(U'\U0001F376', 1.1, 1), P(U'\U0001F37E', 1.6, 1),
            P(U'\U0001F377', 1.2, 1), P(U'\U0001F95B', 1.0, 1), P(U'\U0001F9C3', 1.1, 1),
            P(U'\U0001FAD6', 1.0, 1), P(U'\u2615', 0.9, 1),     P(U'\U0001F375', 0.9, 1),
            P(U'\U0001F9CB', 1.2, 1), P(U'\U0001F37C', 1.2, 1), P(U'\U0001F9C9', 1.0, 1),
            P(U'\U0001F944', 1.0, 5), P(U'\U0001F374', 1.0, 5), P(U'\U0001F52A', 1.0, 5),
            P(U'\U0001F963', 0.9, 5), P(U'\U0001F373', 1.0, 5), P(U'\U0001FAD5', 1.0, 5),
            P(U'\U0001F372', 1.0, 5), P(U'\U0001F961', 1.0, 5), P(U'\U0001F9FD', 0.8, 5),
            P(U'\U0001FAB4', 1.4, 6), P(U'\U0001F56F', 1.1, 6), P(U'\U0001F9FA', 1.0, 6)};
}

std::vector<Prop> Fruit() {
    return {P(U'\U0001F34E', 0.8, 2), P(U'\U0001F34F', 0.8, 2), P(U'\U0001F350', 0.9, 2),
            P(U'\U0001F34A', 0.8, 2), P(U'\U0001F34B', 0.8, 2), P(U'\U0001F34C', 0.9, 2),
            P(U'\U0001F349', 0.9, 2), P(U'\U0001F347', 1.0, 2), P(U'\U0001F353', 0.8, 2),
            P(U'\U0001FAD0', 0.8, 2), P(U'\U0001F352', 0.8, 2), P(U'\U0001F351', 0.8, 2),
            P(U'\U0001F96D', 0.8, 2), P(U'\U0001F34D', 1.3, 2), P(U'\U0001F965', 0.8, 2),
            P(U'\U0001F95D', 0.8, 2)};
}

std::vector<Prop> Vegetables() {
    return {P(U'\U0001F345', 0.8, 3), P(U'\U0001F346', 1.0, 3), P(U'\U0001F951', 0.9, 3),
            P(U'\U0001F966', 1.0, 3), P(U'\U0001F96C', 1.0, 3), P(U'\U0001F952', 1.0, 3),
            P(U'\U0001F336', 0.9, 3), P(U'\U0001FAD1', 0.9, 3), P(U'\U0001F33D', 1.1, 3),
            P(U'\U0001F955', 1.0, 3), P(U'\U0001F9C4', 0.8, 3), P(U'\U0001F9C5', 0.8, 3),
            P(U'\U0001F954', 0.8, 3), P(U'\U0001F360', 0.8, 3), P(U'\U0001F95C', 0.7, 3),
            P(U'\U0001F330', 0.7, 3)};
}

std::vector<Prop> Baking() {
    return {P(U'\U0001F35E', 0.9, 4),        P(U'\U0001F950', 0.8, 4), P(U'\U0001F956', 1.0, 4),
            P(U'\U0001F968', 0.8, 4),        P(U'\U0001F96F', 0.8, 4), P(U'\U0001F9C0', 0.8, 4),
            P(U'\U0001F95A', 0.7, 4, false), P(U'\U0001F36A', 0.7, 4), P(U'\U0001F369', 0.7, 4),
            P(U'\U0001F9C1', 0.9, 4),        P(U'\U0001F370', 0.8, 4), P(U'\U0001F382', 1.1, 4),
            P(U'\U0001F967', 0.8, 4),        P(U'\U0001F36B', 0.8, 4), P(U'\U0001F9C7', 0.8, 4),
            P(U'\U0001F9C8', 0.7, 4)};
}

// The first list is taken by value, so the append changes Join's own copy and never a caller's
// list. Entries of a come before those of b, and duplicates stay.
std::vector<Prop> Join(std::vector<Prop> a, const std::vector<Prop>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

Theme KitchenTheme() {
    Theme theme{"kitchen shelves", PaintKitchen, {}};
    // One list per board in the order of kShelves. Drinks stand on the top board and again, after
    // the vegetables, on the bottom one.
    std::vector<Prop> shelves[] = {Drinks(), Join(Fruit(), Baking()), Join(Vegetables(), Drinks())};
    for (int i = 0; i < 3; ++i) {
        // Goods stand slightly above the board's line, 0.307 for the first shelf. Equal top and
        // bottom make the zone a single line, and with no depth in it both scales are the same.
        double line = kShelves[i] - 0.003;
        // Designated initializers must follow the order in which the fields are declared. Fields
        // left out keep their defaults.
        theme.zones.push_back({.left = 0.03,
                               .right = 0.97,
                               .top = line,
                               .bottom = line,
                               .farScale = 1.35,
                               .nearScale = 1.35,
                               .minCount = 9,
                               .maxCount = 12,
                               .layer = i,
                               .shadow = 0.35,
                               .spacing = 0.95,
                               .props = shelves[i]});
    }
    return theme;
}

Theme MarketTheme() {
    Theme theme{"market", PaintMarket, {}};
    theme.vignette = 0.18;
    // Shared by the hanging zones of both stalls, so the same article can be offered to either.
    std::vector<Prop> hanging = {
        P(U'\U0001F3EE', 0.9, 1), P(U'\U0001F9E3', 0.9, 1), P(U'\U0001F452', 0.8, 1),
        P(U'\U0001F3A9', 0.8, 1), P(U'\U0001F45C', 0.8, 1), P(U'\U0001F45B', 0.7, 1),
        P(U'\U0001F9E6', 0.8, 1), P(U'\U0001F9E4', 0.7, 1), P(U'\U0001F457', 1.0, 1),
        P(U'\U0001F455', 0.9, 1), P(U'\U0001F390', 1.0, 1), P(U'\U0001F38F', 1.0, 1),
        P(U'\U0001FA85', 1.0, 1), P(U'\U0001F380', 0.7, 1), P(U'\U0001F9C5', 0.8, 1)};
    // Goods on the line of the left stall, whose edges are 0.05 and 0.47. They hang, so they cast
    // no shadow; the next zone repeats this for the right stall.
    theme.zones.push_back({.left = 0.06,
                           .right = 0.46,
                           .top = 0.34,
                           .bottom = 0.34,
                           .minCount = 4,
                           .maxCount = 5,
                           .layer = 1,
                           .shadow = 0,
                           .spacing = 1.1,
                           .hangs = true,
                           .props = hanging});
    theme.zones.push_back({.left = 0.54,
                           .right = 0.94,
                           .top = 0.34,
                           .bottom = 0.34,
                           .minCount = 4,
                           .maxCount = 5,
                           .layer = 1,
                           .shadow = 0,
                           .spacing = 1.1,
                           .hangs = true,
                           .props = hanging});
    // Goods on the left table, one layer above the hanging ones. Apart from the sides and the
    // lists, both tables use the same settings, so change them in pairs.
    theme.zones.push_back({.left = 0.06,
                           .right = 0.46,
                           .top = 0.627,
                           .bottom = 0.627,
                           .farScale = 1.2,
                           .nearScale = 1.2,
                           .minCount = 7,
                           .maxCount = 9,
                           .layer = 2,
                           .shadow = 0.35,
                           .spacing = 0.9,
                           .props = Join(Fruit(), Baking())});
    theme.zones.push_back({.left = 0.54,
                           .right = 0.94,
                           .top = 0.627,
                           .bottom = 0.627,
                           .farScale = 1.2,
                           .nearScale = 1.2,
                           .minCount = 7,
                           .maxCount = 9,
                           .layer = 2,
                           .shadow = 0.35,
                           .spacing = 0.9,
                           .props = Vegetables()});
    // The ground before the stalls. It has real depth, 0.87 to 0.97, so its two scales differ, and
    // its layer is the highest of the five zones.
    theme.zones.push_back(
        {.top = 0.87,
         .bottom = 0.97,
         .farScale = 1.05,
         .nearScale = 1.3,
         .minCount = 9,
         .maxCount = 12,
         .layer = 3,
         .shadow = 0.32,
         .props = {
             P(U'\U0001F9FA', 1.0, 1), P(U'\U0001F4E6', 1.0, 1), P(U'\U0001F6D2', 1.2, 1),
             P(U'\U0001FAB4', 1.2, 2), P(U'\U0001F490', 1.1, 2), P(U'\U0001F339', 1.0, 2),
             P(U'\U0001F337', 1.0, 2), P(U'\U0001F33B', 1.2, 2), P(U'\U0001FAA3', 0.9, 1),
             P(U'\U0001F408', 1.0, 3), P(U'\U0001F415', 1.1, 3), P(U'\U0001F413', 1.0, 3),
             P(U'\U0001F54A', 0.8, 3), P(U'\U0001F426', 0.6, 3), P(U'\U0001F6B2', 1.3, 4),
             P(U'\U0001F6F4', 1.2, 4), P(U'\U0001F9F8', 0.9, 4), P(U'\U0001F381', 0.9, 4),
             P(U'\U0001F3FA', 1.1, 4), P(U'\U0001F97E', 0.8, 5), P(U'\U0001F45F', 0.8, 5),
             P(U'\U0001F392', 0.9, 5), P(U'\U0001F9F3', 1.0, 5), P(U'\U0001F388', 1.0, 4, false)}});
    return theme;
}

}  // namespace backend

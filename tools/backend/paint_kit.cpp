/*
 * Paints the pieces of scenery onto a cairo context and, in a separate last step, tints finished
 * pixels directly. The scenery painters build a path and fill or stroke it at once, several of
 * them through a gradient made for that one call, while RoundedRect only leaves a path for its
 * caller. Painters that are handed a Random draw from it in a fixed order, so an added or moved
 * draw changes whatever that generator gives afterwards. Finish does not use cairo: it blends
 * packed 32-bit pixels against a table of edge distances shared by every call.
 */
#include "paint_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "image.h"

namespace backend::paint {

// Alpha is blended as well, and t is not clamped: 0 gives a, 1 gives b, and values outside that
// range run past them.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Each channel moves on its own, so the hue shifts along with the brightness. With amount 0.1, a
// channel at 0.95 lands between 0.85 and 1.
Colour Jitter(Colour c, Random& random, double amount) {
    auto shift = [&](double v) {
        return std::clamp(v + random.Between(-amount, amount), 0.0, 1.0);
    };
    // A braced list is evaluated left to right, so red, green and blue take their draws in the
    // same order on every compiler. Alpha takes none.
    return {shift(c.r), shift(c.g), shift(c.b), c.a};
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills and clears the current path. Above y0 and below y1 the end colours carry on, as cairo pads
// gradients by default.
void FillVertical(cairo_t* cr, double y0, double y1,
                  std::initializer_list<std::pair<double, Colour>> stops) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [offset, c] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

void Glow(cairo_t* cr, double x, double y, double radius, Colour c) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, c.a);
    // A straight fade would still have 60% of the alpha here; dropping to 45% gives a bright core
    // with a long, faint skirt. Alpha reaches zero exactly at the arc's radius, so the disc shows
    // no rim.
    cairo_pattern_add_color_stop_rgba(glow, 0.4, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Cairo joins the four corner arcs with the straight sides. The radius is not limited here, so
// keep it within half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a fresh sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Hills(cairo_t* cr, Random& random, double y, double amplitude, Colour top, Colour bottom,
           double waves) {
    double phase1 = random.Between(0, 2 * M_PI), phase2 = random.Between(0, 2 * M_PI);
    double w = kPictureWidth;
    cairo_move_to(cr, 0, kPictureHeight);
    for (int i = 0; i <= 48; ++i) {
        double x = w * i / 48;
        double t = x / w * 2 * M_PI;
        // The weights add up to 1, so h stays within -1 and 1 and the edge within y ± amplitude.
        // That is why the gradient below can start at y - amplitude, the highest possible crest.
        double h = std::sin(t * waves + phase1) * 0.65 + std::sin(t * waves * 2.3 + phase2) * 0.35;
        cairo_line_to(cr, x, y - amplitude * h);
    }
    cairo_line_to(cr, w, kPictureHeight);
    cairo_close_path(cr);
    FillVertical(cr, y - amplitude, kPictureHeight,
                 {{0, top}, {0.5, Mix(top, bottom, 0.6)}, {1, bottom}});
}

void Cloud(cairo_t* cr, double x, double y, double size, double alpha) {
    // Offset across, offset down and radius, as shares of size: at size 100 the first puff sits 90
    // left of and 15 below the centre, with radius 45.
    const double puffs[][3] = {{-0.9, 0.15, 0.45}, {-0.4, -0.2, 0.6}, {0.2, -0.3, 0.7},
                               {0.8, 0.0, 0.5},    {0.3, 0.2, 0.5},   {-0.3, 0.25, 0.45}};
    cairo_save(cr);
    // The shade below first, so the puffs look round.
    for (const auto& p : puffs) {
        cairo_arc(cr, x + p[0] * size, y + p[1] * size + size * 0.12, p[2] * size, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xc9d6e8, alpha * 0.8));
    // All the puffs are filled as one path, so under cairo's default winding rule overlaps are
    // painted once and a translucent cloud gets no denser patches.
    cairo_fill(cr);
    for (const auto& p : puffs) {
        cairo_arc(cr, x + p[0] * size, y + p[1] * size, p[2] * size, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    // The highest puff reaches 0.3 + 0.7 = 1 size above the centre, which is where the light
    // starts.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, y - size, 0, y + size * 0.6);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.93, 0.95, 0.99, alpha);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
}

void GrassTufts(cairo_t* cr, Random& random, double y0, double y1, Colour c, int count) {
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = random.Between(0, kPictureWidth), y = random.Between(y0, y1);
        // Runs from 0.4 at y0 to 1 at y1, which must differ from y0. Halfway it is 0.7, so the
        // blades' tips stand 11.2 pixels above their roots.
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

// Each star takes four draws in turn (x, y, radius, brightness), so a larger count keeps the
// earlier stars where they were.
void Stars(cairo_t* cr, Random& random, int count, double y0, double y1, double alpha) {
    for (int i = 0; i < count; ++i) {
        double x = random.Between(0, kPictureWidth), y = random.Between(y0, y1);
        double r = random.Between(0.6, 2.2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.88, alpha * random.Between(0.4, 1));
        cairo_fill(cr);
    }
}

namespace {

// How far each pixel lies into the darkened edge, 0 to 1; the same for every picture.
const std::vector<float>& EdgeFalloff() {
    // Built once, on first use; the language makes other threads wait until it is ready, and after
    // that it is only read.
    static const std::vector<float> falloff = [] {
        std::vector<float> table(static_cast<size_t>(kPictureWidth) * kPictureHeight);
        const double cx = kPictureWidth / 2.0, cy = kPictureHeight / 2.0;
        const double inner = kPictureHeight * 0.45, outer = kPictureWidth * 0.62;
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                // Measured from pixel centres, so the falloff is symmetrical about the middle.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                table[static_cast<size_t>(y) * kPictureWidth + x] =
                    static_cast<float>(std::clamp((d - inner) / (outer - inner), 0.0, 1.0));
            }
        }
        return table;
    }();
    return falloff;
}

}  // namespace

void Finish(Image& image, int left, int top, double vignette) {
    constexpr float kWash = 0.05f;
    constexpr float shade[3] = {0.2f * 255, 0.1f * 255, 0.05f * 255};
    constexpr float warm[3] = {1.0f * 255, 0.85f * 255, 0.6f * 255};
    const auto& falloff = EdgeFalloff();
    for (int y = 0; y < image.height; ++y) {
        int py = top + y;
        // The table covers only the picture, so pixels of a region that hang over its edge are
        // left as they are. Looking up by picture position gives a region the same darkening as
        // that part of the whole picture.
        if (py < 0 || py >= kPictureHeight) continue;
        for (int x = 0; x < image.width; ++x) {
            int px = left + x;
            if (px < 0 || px >= kPictureWidth) continue;
            float a = static_cast<float>(vignette) *
                      falloff[static_cast<size_t>(py) * kPictureWidth + px];
            uint32_t& pixel = image.pixels[static_cast<size_t>(y) * image.width + x];
            float alpha = static_cast<float>(pixel >> 24) / 255.0f;
            // Two blends folded into one: first towards the shade by a, then towards the warm tone
            // by kWash. With a = 0, an opaque red of 100 becomes 95 + 12.75, stored as 108.
            float keep = (1 - a) * (1 - kWash);
            uint32_t out = pixel & 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                int shift = 16 - 8 * c;
                // Colours are premultiplied, as in cairo's ARGB32, so the added tint is scaled by
                // alpha too. The cap below keeps a channel from exceeding its alpha, and a fully
                // transparent pixel stays zero.
                float v = static_cast<float>((pixel >> shift) & 0xff) * keep +
                          (shade[c] * a * (1 - kWash) + warm[c] * kWash) * alpha;
                out |= static_cast<uint32_t>(std::min(v + 0.5f, 255.0f * alpha + 0.5f)) << shift;
            }
            pixel = out;
        }
    }
}

}  // namespace backend::paint

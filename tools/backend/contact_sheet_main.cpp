// backend-contact-sheet OUT.png: one sample level of every theme, both pictures side by side
// and each difference's square outlined, for looking the generated art over.

#include <chrono>
#include <cstdio>

#include <cairo.h>

#include "fairness_check.h"
#include "level_bundles.h"
#include "level_maker.h"
#include "picture_codec.h"
#include "random.h"
#include "scene.h"
#include "scene_composer.h"
#include "theme.h"

using namespace backend;

// Exits with 2 for wrong usage, 1 when the PNG cannot be written and 0 otherwise. The timings go
// to stderr, one line for each theme.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: backend-contact-sheet OUT.png\n");
        return 2;
    }
    const double scale = 0.4;
    int cellW = static_cast<int>(kPictureWidth * scale),
        cellH = static_cast<int>(kPictureHeight * scale);
    int themes = static_cast<int>(Themes().size());
    // Ten pixels of margin surround every cell: three gaps across make the 30, and each row brings
    // its own gap with one more closing the column.
    Image sheet(cellW * 2 + 30, (cellH + 10) * themes + 10);
    // Cairo draws straight into the sheet's pixels and does not own them, so the sheet must
    // outlive this surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(sheet.pixels.data()), CAIRO_FORMAT_ARGB32, sheet.width,
        sheet.height, sheet.width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.98, 0.95, 0.89);
    cairo_paint(cr);
    for (int t = 0; t < themes; ++t) {
        // Timed as the server meets it: a level drawn and packed from nothing.
        auto started = std::chrono::steady_clock::now();
        // Adding the theme's index gives each theme its own seed, and the sheet comes out the same
        // on every run.
        Level level = MakeLevel({.theme = t,
                                 .differences = 9,
                                 .difficulty = 0.4,
                                 .seed = SeedOf("sheet") + static_cast<uint64_t>(t)});
        auto made = std::chrono::steady_clock::now();
        // Packed only to learn its time and size; the bundle is not written anywhere.
        Bytes bundle = BundleOf({LevelFamily::Main, "1"}, level);
        auto packed = std::chrono::steady_clock::now();
        auto ms = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        Scene scene = ComposeScene(Themes()[t], Random(SeedOf("one picture")));
        auto before = std::chrono::steady_clock::now();
        // This picture is only timed, and composing the scene is left out of the figure. The sheet
        // shows the level's own two pictures.
        Image picture = RenderScene(scene);
        double pictureMs = ms(before, std::chrono::steady_clock::now());
        for (int side = 0; side < 2; ++side) {
            Image& picture = side == 0 ? level.up : level.down;
            cairo_surface_t* image = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32,
                picture.width, picture.height, picture.width * 4);
            cairo_save(cr);
            // Translating before scaling keeps the offsets in sheet pixels. The right-hand picture
            // starts at 10 + cellW + 10.
            cairo_translate(cr, 10 + side * (cellW + 10), 10 + t * (cellH + 10));
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            if (side == 1) {
                cairo_set_line_width(cr, 4);
                cairo_set_source_rgba(cr, 0.9, 0.2, 0.2, 0.8);
                for (const auto& point : level.points) {
                    // The squares are in picture pixels and the scale still applies, so the
                    // outline of width 4 comes out 1.6 pixels wide on the sheet.
                    PixelSquare s = SquareOf(point);
                    cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
                    cairo_stroke(cr);
                }
            }
            // Puts back the untransformed state for the next cell and lets go of the picture as
            // source before its pixels are freed with the level.
            cairo_restore(cr);
            cairo_surface_destroy(image);
        }
        std::fprintf(stderr,
                     "%-16s one picture %.0f ms; a level of %zu differences drawn in %.0f ms, "
                     "packed in %.0f ms, %zu kB\n",
                     level.theme.c_str(), pictureMs, level.points.size(), ms(started, made),
                     ms(made, packed), bundle.size() / 1024);
    }
    // The context holds a reference to the surface, so both go before the sheet is read; releasing
    // the last reference finishes any drawing still pending.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return WritePng(sheet, argv[1]) ? 0 : 1;
}

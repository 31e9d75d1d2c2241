/*
 * Draws a Scene with cairo: the scenery, then the objects in the order of scene.objects, then
 * paint::Finish over both. Whole pictures and small regions take the same path through Render,
 * which shifts the canvas so that everything keeps its picture coordinates. PrepareScenery may run
 * first to keep the scenery as an image; without it each render paints the scenery anew from the
 * scene's seed. Render skips objects whose BoundsOf box misses the region, so that box has to
 * cover whatever PaintObject and PaintShadow draw.
 */
#include <algorithm>
#include <cmath>

#include "emoji_atlas.h"
#include "paint_kit.h"
#include "scene.h"

namespace backend {
namespace {

const EmojiBitmap* GlyphOf(const Placed& object) {
    auto& atlas = EmojiAtlas::Shared();
    return object.recoloured ? atlas.FindRecoloured(object.emoji) : atlas.Find(object.emoji);
}

// The height is given and the width follows the glyph's proportions: height 90 with a glyph of 120
// by 160 gives 67.5.
double WidthOf(const Placed& object, const EmojiBitmap& glyph) {
    return object.height * glyph.width / glyph.height;
}

void PaintShadow(cairo_t* cr, const Placed& object, double width) {
    double rx = width * 0.46, ry = std::max(3.0, width * 0.1);
    cairo_save(cr);
    cairo_translate(cr, object.x, object.baseline - ry * 0.3);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0.12, 0.08, 0.05, object.shadow);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 0.12, 0.08, 0.05, object.shadow * 0.5);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0.12, 0.08, 0.05, 0);
    cairo_set_source(cr, soft);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    cairo_restore(cr);
}

void PaintObject(cairo_t* cr, const Placed& object) {
    const EmojiBitmap* glyph = GlyphOf(object);
    if (!glyph || object.removed) return;
    double width = WidthOf(object, *glyph);
    if (object.shadow > 0) PaintShadow(cr, object, width);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(glyph->pixels.data())),
        CAIRO_FORMAT_ARGB32, glyph->width, glyph->height, glyph->width * 4);
    cairo_save(cr);
    cairo_translate(cr, object.x, object.baseline - object.height);
    double scale = object.height / glyph->height;
    // The offset comes after the scaling, so it counts in glyph pixels and centres the glyph on
    // object.x. With a negative x scale the same offset mirrors it in place.
    if (object.mirrored) {
        cairo_scale(cr, -scale, scale);
        cairo_translate(cr, -glyph->width / 2.0, 0);
    } else {
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -glyph->width / 2.0, 0);
    }
    bool hazy = object.haze > 0.01;
    if (hazy) {
        // Within its own bounds only, so the group costs no more than the glyph.
        cairo_rectangle(cr, 0, 0, glyph->width, glyph->height);
        cairo_clip(cr);
        // The group keeps the haze off the background: ATOP colours only where the group already
        // holds the glyph, and the result then goes over the picture in one piece.
        cairo_push_group(cr);
    }
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, glyph->width, glyph->height);
    cairo_fill(cr);
    if (hazy) {
        // Packed as 0xRRGGBB: 0xb48cb4 gives 180, 140 and 180, each divided by 255.
        uint32_t c = object.hazeColour;
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                              (c & 0xff) / 255.0, object.haze);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

bool Touches(const Box& box, double left, double top, double right, double bottom) {
    return box.left < right && left < box.right && box.top < bottom && top < box.bottom;
}

Image Render(const Scene& scene, int left, int top, int width, int height) {
    Image image(width, height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    // In a region whose left is 200, picture column 250 lands in image column 50.
    cairo_translate(cr, -left, -top);
    if (scene.scenery) {
        cairo_surface_t* scenery = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(scene.scenery->pixels.data())),
            CAIRO_FORMAT_ARGB32, scene.scenery->width, scene.scenery->height,
            scene.scenery->width * 4);
        cairo_set_source_surface(cr, scenery, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(scenery);
    } else {
        Random random(scene.scenerySeed);
        scene.theme->paintScenery(cr, random);
    }
    for (const auto& object : scene.objects) {
        if (Touches(BoundsOf(object), left, top, left + width, top + height)) {
            PaintObject(cr, object);
        }
    }
    cairo_destroy(cr);
    // Cairo has to be done with the borrowed pixels before Finish works on them directly. Finish
    // also gets the region's offset, which tells it where in the picture these pixels lie.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    paint::Finish(image, left, top, scene.theme->vignette);
    return image;
}

}  // namespace

Box BoundsOf(const Placed& object) {
    const EmojiBitmap* glyph = GlyphOf(object);
    if (!glyph || object.removed) return {object.x, object.baseline, object.x, object.baseline};
    double width = WidthOf(object, *glyph);
    double halfWide = std::max(width / 2, object.shadow > 0 ? width * 0.46 : 0.0);
    // For a width of 100 the shadow's ry is 10, so 7 go below the baseline, plus the slack.
    double below = object.shadow > 0 ? std::max(3.0, width * 0.1) * 0.7 : 0.0;
    // A pixel of slack for the smoothing filter's reach.
    return {object.x - halfWide - 2, object.baseline - object.height - 2, object.x + halfWide + 2,
            object.baseline + below + 2};
}

// Saves repainting when one scene is rendered several times. The image belongs to the seed and
// theme of this moment, so a later change of either needs a new call.
void PrepareScenery(Scene& scene) {
    auto image = std::make_shared<Image>(kPictureWidth, kPictureHeight);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image->pixels.data()), CAIRO_FORMAT_ARGB32, image->width,
        image->height, image->width * 4);
    cairo_t* cr = cairo_create(surface);
    Random random(scene.scenerySeed);
    scene.theme->paintScenery(cr, random);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    scene.scenery = std::move(image);
}

Image RenderScene(const Scene& scene) {
    return Render(scene, 0, 0, kPictureWidth, kPictureHeight);
}

Image RenderRegion(const Scene& scene, const PixelSquare& region) {
    // Right and bottom are exclusive: 100 to 160 gives 60 pixels.
    return Render(scene, region.left, region.top, region.right - region.left,
                  region.bottom - region.top);
}

}  // namespace backend

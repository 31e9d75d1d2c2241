/*
 * Finds one colour emoji font through fontconfig, opens it with FreeType and turns its glyphs into
 * cropped bitmaps on first request. Find calls Load on a miss and keeps the answer, a null one
 * included; FindRecoloured starts from what Find returns and has a cache of its own. One mutex
 * guards both maps and the FreeType face, whose glyph slot is overwritten by the next load.
 * Entries are not erased, so a returned pointer stays valid for the life of the atlas.
 */
#include "emoji_atlas.h"

#include <algorithm>
#include <cstdio>

#include <fontconfig/fontconfig.h>

namespace backend {
namespace {

std::string FindEmojiFont() {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Color Emoji"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // FcFontMatch answers the nearest font when the wanted one is missing, so the family name
        // is compared before the file is taken. Both strings belong to the match, hence the copy
        // into path before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(family)) == "Noto Color Emoji") {
            path = reinterpret_cast<char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

}  // namespace

EmojiAtlas& EmojiAtlas::Shared() {
    static EmojiAtlas atlas;
    return atlas;
}

EmojiAtlas::EmojiAtlas() {
    std::string path = FindEmojiFont();
    if (path.empty() || FT_Init_FreeType(&_library) != 0) {
        std::fprintf(stderr, "harrowmere-backend: the colour emoji font is not installed\n");
        return;
    }
    // The font holds bitmaps only; its first strike is the largest.
    if (FT_New_Face(_library, path.c_str(), 0, &_face) != 0 || _face->num_fixed_sizes < 1 ||
        FT_Select_Size(_face, 0) != 0) {
        std::fprintf(stderr, "harrowmere-backend: cannot read the emoji font %s\n", path.c_str());
        if (_face) FT_Done_Face(_face);
        // With no face, Load answers null for every code point and HasFont answers false.
        _face = nullptr;
    }
}

EmojiAtlas::~EmojiAtlas() {
    // The face belongs to the library, so it has to go first.
    if (_face) FT_Done_Face(_face);
    if (_library) FT_Done_FreeType(_library);
}

std::unique_ptr<EmojiBitmap> EmojiAtlas::Load(char32_t codePoint) {
    if (!_face) return nullptr;
    FT_UInt index = FT_Get_Char_Index(_face, codePoint);
    // Index 0 stands for the font's missing-glyph shape, which must not pass for an emoji.
    if (index == 0 || FT_Load_Glyph(_face, index, FT_LOAD_COLOR) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return nullptr;
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) {
        return nullptr;
    }
    int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    auto alphaAt = [&](int x, int y) { return bitmap.buffer[y * bitmap.pitch + x * 4 + 3]; };
    // Cut to the ink, so that an object stands on its lowest pixel and its square fits it.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha of 8 or less counts as empty, so a faint fringe does not widen the box.
            if (alphaAt(x, y) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // right is still -1 and left still w when no pixel passed the threshold.
    if (right < left) return nullptr;
    // A few glyphs are drawn on a tile; on a scene they read as stickers, so they are left out.
    int solid = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) solid += alphaAt(x, y) > 200;
    }
    // In a box of 100 by 100 the glyph is refused from 9501 solid pixels up.
    if (solid > 0.95 * (right - left + 1) * (bottom - top + 1)) return nullptr;
    auto glyph = std::make_unique<EmojiBitmap>();
    glyph->width = right - left + 1;
    glyph->height = bottom - top + 1;
    glyph->pixels.resize(static_cast<size_t>(glyph->width) * glyph->height);
    long greySum = 0, opaque = 0;
    for (int y = 0; y < glyph->height; ++y) {
        for (int x = 0; x < glyph->width; ++x) {
            const unsigned char* p = bitmap.buffer + (y + top) * bitmap.pitch + (x + left) * 4;
            // FreeType's BGRA is premultiplied, byte for byte Cairo's little-endian ARGB32.
            uint32_t argb =
                (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
            glyph->pixels[static_cast<size_t>(y) * glyph->width + x] = argb;
            if (p[3] > 200) {
                greySum += (p[2] * 299 + p[1] * 587 + p[0] * 114) / 1000;
                ++opaque;
            }
        }
    }
    // Without a pixel above alpha 200 there is nothing to average; 128 then makes FindRecoloured
    // darken the glyph, as its limit is 110.
    glyph->meanGrey = opaque ? static_cast<int>(greySum / opaque) : 128;
    return glyph;
}

const EmojiBitmap* EmojiAtlas::Find(char32_t codePoint) {
    std::lock_guard lock(_mutex);
    auto found = _glyphs.find(codePoint);
    if (found == _glyphs.end()) found = _glyphs.emplace(codePoint, Load(codePoint)).first;
    return found->second.get();
}

const EmojiBitmap* EmojiAtlas::FindRecoloured(char32_t codePoint) {
    // Find takes and releases the mutex itself. Calling it with the lock already held would
    // deadlock, as std::mutex is not recursive.
    const EmojiBitmap* plain = Find(codePoint);
    if (!plain) return nullptr;
    std::lock_guard lock(_mutex);
    auto found = _recoloured.find(codePoint);
    if (found != _recoloured.end()) return found->second.get();
    auto glyph = std::make_unique<EmojiBitmap>(*plain);
    // Turning the channels changes the hue; moving the brightness away from the glyph's own
    // keeps the change visible without colour vision. Premultiplied values stay below alpha.
    bool darken = plain->meanGrey > 110;
    for (uint32_t& pixel : glyph->pixels) {
        uint32_t a = pixel >> 24;
        uint32_t r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        // Listed as the new red, green and blue: red takes the old blue, green the old red, blue
        // the old green.
        uint32_t channels[3] = {b, r, g};
        // Darkening turns 200 into 110. Lightening goes half the way up to alpha: 55 becomes 155
        // at alpha 255, and 40 becomes 70 at alpha 100.
        for (uint32_t& c : channels)
            c = darken ? c * 55 / 100 : c + (a - std::min(a, c)) * 50 / 100;
        pixel = (a << 24) | (channels[0] << 16) | (channels[1] << 8) | channels[2];
    }
    return _recoloured.emplace(codePoint, std::move(glyph)).first->second.get();
}

}  // namespace backend

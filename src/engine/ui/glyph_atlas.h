#pragma once

// GlyphAtlas keeps the rasterised glyphs of every font file at every pixel size that texts use,
// packed into one shared texture so that texts of any weight and size draw in one batch. Glyphs
// are rasterised on first use at the real pixel size (font size times canvas scale). When the
// texture must grow or, at its largest, be emptied, the generation changes and texts rebuild.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/host/decoders.h"
#include "engine/render/renderer.h"

namespace engine {

struct Glyph {
    GlyphMetrics metrics;  // pixels
    Rect pixels;           // place in the atlas, from its top-left corner; empty for blanks
};

using FontFile = std::shared_ptr<const std::vector<std::uint8_t>>;

class GlyphAtlas;

// One font file at one pixel size.
class GlyphSet {
public:
    int PixelSize() const { return _pixelSize; }
    int Ascent() const { return _face->Ascent(); }
    int Descent() const { return _face->Descent(); }
    int LineSkip() const { return _face->LineSkip(); }
    int Kerning(char32_t left, char32_t right) { return _face->Kerning(left, right); }
    // The glyph's measures alone, without rasterising it; null when the font lacks it.
    const GlyphMetrics* Measure(char32_t codepoint);
    // The glyph, rasterised into the atlas on first use; null when the font lacks it.
    const Glyph* Get(char32_t codepoint);

private:
    friend class GlyphAtlas;
    GlyphSet(GlyphAtlas& atlas, FontFile file, std::unique_ptr<FontFace> face, int pixelSize)
        : _atlas(&atlas), _file(std::move(file)), _face(std::move(face)), _pixelSize(pixelSize) {}

    GlyphAtlas* _atlas;
    FontFile _file;  // the face reads from it
    std::unique_ptr<FontFace> _face;
    int _pixelSize;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
    std::unordered_map<char32_t, std::optional<GlyphMetrics>> _metrics;
};

class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;
    static constexpr int kMaxPixelSize = 400;

    GlyphAtlas(Renderer& renderer, FontRasterizer& fonts);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The font file at a pixel size (clamped to 1..kMaxPixelSize); null when it cannot be opened.
    GlyphSet* Set(const FontFile& file, int pixelSize);

    // The texture, with every glyph rasterised so far uploaded.
    TextureId Texture();
    Vec2 Size() const { return {static_cast<float>(kWidth), static_cast<float>(_height)}; }
    std::uint64_t Generation() const { return _generation; }

private:
    friend class GlyphSet;
    std::optional<Glyph> Rasterise(FontFace& face, char32_t codepoint);
    // Finds room for a box; false when even the largest atlas is full.
    bool Allocate(int width, int height, int& x, int& y);
    void Grow();
    void Empty();

    Renderer& _renderer;
    FontRasterizer& _fonts;
    std::map<std::pair<const void*, int>, std::unique_ptr<GlyphSet>> _sets;
    Bitmap _pixels;
    int _height = 512;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    int _dirtyTop = 0, _dirtyBottom = 0;  // rows not yet uploaded
    std::unique_ptr<engine::Texture> _texture;
    // A replaced texture stays until the next replacement: texts drawn earlier in the frame
    // that grew the atlas still point at it.
    std::unique_ptr<engine::Texture> _retired;
    std::uint64_t _generation = 1;
    bool _emptiedBefore = false;
};

}  // namespace engine

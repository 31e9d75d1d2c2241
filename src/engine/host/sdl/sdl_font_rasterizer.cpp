#include "engine/host/sdl/sdl_font_rasterizer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

namespace engine {
namespace {

// SDL_ttf keeps one FreeType library for all faces: opening and closing faces touch it and
// must not overlap; glyph work on different faces may.
std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

constexpr int kLargestPixelSize = 1024;

class SdlFontFace : public FontFace {
public:
    SdlFontFace(TTF_Font* font, std::shared_ptr<const std::vector<std::uint8_t>> file,
                int pixelSize)
        : _font(font), _file(std::move(file)), _pixelSize(pixelSize) {
        _ascent = TTF_FontAscent(font);
        _descent = TTF_FontDescent(font);
        _lineSkip = TTF_FontLineSkip(font);
    }
    ~SdlFontFace() override {
        std::lock_guard lock(LibraryMutex());
        TTF_CloseFont(_font);
    }

    int PixelSize() const override { return _pixelSize; }
    int Ascent() const override { return _ascent; }
    int Descent() const override { return _descent; }
    int LineSkip() const override { return _lineSkip; }

    std::optional<GlyphMetrics> Metrics(char32_t codepoint) override {
        std::lock_guard lock(_mutex);
        return MetricsLocked(codepoint);
    }

    int Kerning(char32_t left, char32_t right) override {
        std::lock_guard lock(_mutex);
        // Its error answer, -1, cannot be told from a real kerning: ask only for real glyphs.
        if (!TTF_GlyphIsProvided32(_font, left) || !TTF_GlyphIsProvided32(_font, right)) return 0;
        return TTF_GetFontKerningSizeGlyphs32(_font, left, right);
    }

    AlphaBitmap Render(char32_t codepoint) override {
        std::lock_guard lock(_mutex);
        std::optional<GlyphMetrics> metrics = MetricsLocked(codepoint);
        if (!metrics) return {};
        AlphaBitmap glyph{metrics->maxX - metrics->minX, metrics->maxY - metrics->minY, {}};
        if (glyph.width <= 0 || glyph.height <= 0) return {};
        glyph.alpha.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(_font, codepoint, {255, 255, 255, 255});
        if (!surface) return glyph;
        // The surface has the baseline at the ascent and its left edge at the pen, each moved
        // out to the glyph's edge where the glyph reaches beyond them (accents over capitals).
        int left = std::max(metrics->minX, 0);
        int top = std::max(_ascent - metrics->maxY, 0);
        SDL_LockSurface(surface);
        for (int y = 0; y < glyph.height; ++y) {
            int sy = top + y;
            if (sy < 0 || sy >= surface->h) continue;
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                              static_cast<std::size_t>(sy) * surface->pitch;
            for (int x = 0; x < glyph.width; ++x) {
                int sx = left + x;
                if (sx < 0 || sx >= surface->w) continue;
                std::uint32_t pixel;
                std::memcpy(&pixel, row + static_cast<std::size_t>(sx) * 4, 4);
                // Blended glyphs are always ARGB8888.
                glyph.alpha[static_cast<std::size_t>(y) * glyph.width + x] =
                    static_cast<std::uint8_t>(pixel >> 24);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return glyph;
    }

private:
    std::optional<GlyphMetrics> MetricsLocked(char32_t codepoint) {
        if (!TTF_GlyphIsProvided32(_font, codepoint)) return std::nullopt;
        GlyphMetrics metrics;
        if (TTF_GlyphMetrics32(_font, codepoint, &metrics.minX, &metrics.maxX, &metrics.minY,
                               &metrics.maxY, &metrics.advance) != 0)
            return std::nullopt;
        return metrics;
    }

    TTF_Font* _font;
    // FreeType reads the file lazily through the font's stream: it must outlive the font.
    std::shared_ptr<const std::vector<std::uint8_t>> _file;
    int _pixelSize;
    int _ascent = 0, _descent = 0, _lineSkip = 0;
    std::mutex _mutex;
};

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { TTF_Init(); });
}

Result<std::unique_ptr<FontFace>> SdlFontRasterizer::Open(
    std::shared_ptr<const std::vector<std::uint8_t>> fontFile, int pixelSize) {
    if (!fontFile || fontFile->empty()) return Error{"the font file is empty"};
    if (pixelSize <= 0 || pixelSize > kLargestPixelSize)
        return Error{fmt::format("cannot open a font at {} pixels", pixelSize)};
    std::lock_guard lock(LibraryMutex());
    SDL_RWops* source = SDL_RWFromConstMem(fontFile->data(), static_cast<int>(fontFile->size()));
    // At SDL_ttf's default of 72 dots an inch, a point is a pixel.
    TTF_Font* font = TTF_OpenFontRW(source, 1, pixelSize);
    if (!font) return Error{fmt::format("cannot read the font: {}", TTF_GetError())};
    return std::unique_ptr<FontFace>(new SdlFontFace(font, std::move(fontFile), pixelSize));
}

}  // namespace engine

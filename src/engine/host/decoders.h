#pragma once

// Decoding that a host supplies from its libraries: pictures, vector art and fonts. Decoders are
// safe to use from worker threads, and answer an error for anything they cannot read.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/result.h"
#include "engine/render/bitmap.h"

namespace engine {

struct ImageLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // PNG or JPEG into RGBA. Pictures beyond the limits are refused before they are decoded.
    virtual Result<Bitmap> Decode(std::span<const std::uint8_t> bytes, ImageLimits limits = {}) = 0;
    // SVG art rasterised at the given size in pixels.
    virtual Result<Bitmap> RasterizeSvg(std::span<const std::uint8_t> bytes, int width,
                                        int height) = 0;
};

struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // pixels from the pen on the baseline, y-up
    int advance = 0;
};

// One font at one pixel size.
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual int PixelSize() const = 0;
    virtual int Ascent() const = 0;   // above the baseline, positive
    virtual int Descent() const = 0;  // below the baseline, negative
    virtual int LineSkip() const = 0;
    virtual std::optional<GlyphMetrics> Metrics(char32_t codepoint) = 0;
    virtual int Kerning(char32_t left, char32_t right) = 0;
    // The glyph's coverage, rows from the top, covering its metrics' box.
    virtual AlphaBitmap Render(char32_t codepoint) = 0;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    virtual Result<std::unique_ptr<FontFace>> Open(
        std::shared_ptr<const std::vector<std::uint8_t>> fontFile, int pixelSize) = 0;
};

}  // namespace engine

#pragma once

// Pixels in memory: straight-alpha RGBA, 8 bits a channel, rows from the top. What decoders
// answer and textures are made from.

#include <cstdint>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width * 4;
    }
    static Bitmap Filled(int width, int height, std::uint32_t rgba);
};

// A single-channel coverage mask, as a font rasteriser answers a glyph.
struct AlphaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

}  // namespace engine

#pragma once

// Image is a picture as Cairo draws it: 32-bit premultiplied ARGB pixels, row after row. The
// generator compares and encodes these, and the fairness check reads them.

#include <cstdint>
#include <vector>

namespace backend {

// The board's reference picture is 17.9 by 11.55 units; pictures are drawn at 80 pixels a unit.
inline constexpr double kUnitsWide = 17.9;
inline constexpr double kUnitsHigh = 11.55;
inline constexpr int kPixelsPerUnit = 80;
inline constexpr int kPictureWidth = 1432;
inline constexpr int kPictureHeight = 924;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Brightness of a pixel as seen over black, 0 to 255, with the usual luma weights.
inline int Grey(uint32_t argb) {
    int r = (argb >> 16) & 0xff;
    int g = (argb >> 8) & 0xff;
    int b = argb & 0xff;
    return (r * 299 + g * 587 + b * 114 + 500) / 1000;
}

}  // namespace backend

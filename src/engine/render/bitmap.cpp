/*
 * Builds a bitmap of one colour from a packed value with red in its highest byte.
 */
#include "engine/render/bitmap.h"

namespace engine {

Bitmap Bitmap::Filled(int width, int height, std::uint32_t rgba) {
    Bitmap bitmap{width, height, {}};
    // The cast widens the product before it can overflow an int.
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        // 0xFF8000C0 is stored as FF, 80, 00, C0.
        bitmap.pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        bitmap.pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        bitmap.pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        bitmap.pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return bitmap;
}

}  // namespace engine

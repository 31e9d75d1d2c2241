#pragma once

// The size a PNG or JPEG file declares in its header, read without decoding anything, so that a
// picture too large for memory is refused before a decoder allocates for it.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// None when the bytes are neither, or the header is cut short or damaged.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine

#include "engine/host/sdl/picture_header.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
           (std::uint32_t{at[2]} << 8) | at[3];
}
int BigEndian16(const std::uint8_t* at) {
    return (at[0] << 8) | at[1];
}

std::optional<PictureHeader> ReadPng(std::span<const std::uint8_t> bytes) {
    // The signature, then the first chunk, which must be IHDR: length, type, width, height.
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature.data(), 8) != 0)
        return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t width = BigEndian32(bytes.data() + 16);
    std::uint32_t height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return PictureHeader{PictureFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureHeader> ReadJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) return std::nullopt;
        std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {  // fill byte before a marker
            ++at;
            continue;
        }
        // Markers without a length: TEM and the restart markers; SOS ends the headers.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;
        int length = BigEndian16(bytes.data() + at + 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            int height = BigEndian16(bytes.data() + at + 5);
            int width = BigEndian16(bytes.data() + at + 7);
            // A zero height would be given later by a DNL marker, which decoders rarely take.
            if (width == 0 || height == 0) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, width, height};
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    if (auto png = ReadPng(bytes)) return png;
    return ReadJpeg(bytes);
}

}  // namespace engine

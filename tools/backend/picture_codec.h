#pragma once

// JPEG coding of the level pictures, which keeps bundles small; PNG for the contact sheet,
// whose pixels must stay exact.

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace backend {

using Bytes = std::vector<uint8_t>;

Bytes EncodeJpeg(const Image& image, int quality = 90);
// Answers an empty image for bytes that are no JPEG.
Image DecodeJpeg(const Bytes& bytes);
bool WritePng(const Image& image, const std::string& path);

}  // namespace backend

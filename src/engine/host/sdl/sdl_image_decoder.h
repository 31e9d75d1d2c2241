#pragma once

// Pictures and vector art decoded from memory with SDL_image: PNG and JPEG into straight-alpha
// RGBA, SVG rasterised at the size asked for. Needs no window, so the headless host of tests
// uses it too; safe to call from several threads at once.

#include "engine/host/decoders.h"

namespace engine {

class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    Result<Bitmap> Decode(std::span<const std::uint8_t> bytes, ImageLimits limits = {}) override;
    // The art is scaled to fit the size and keeps its proportions; the bitmap is exactly the
    // size asked for, centred, transparent where the art does not reach.
    Result<Bitmap> RasterizeSvg(std::span<const std::uint8_t> bytes, int width,
                                int height) override;
};

}  // namespace engine

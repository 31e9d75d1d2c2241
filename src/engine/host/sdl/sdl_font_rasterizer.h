#pragma once

// Fonts read from memory with SDL_ttf: a face at a pixel size answers its metrics, kerning and
// each glyph's coverage for the glyph atlas. Needs no window; faces may be opened and used from
// worker threads (each face serialises its own calls).

#include "engine/host/decoders.h"

namespace engine {

class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer();

    Result<std::unique_ptr<FontFace>> Open(
        std::shared_ptr<const std::vector<std::uint8_t>> fontFile, int pixelSize) override;
};

}  // namespace engine

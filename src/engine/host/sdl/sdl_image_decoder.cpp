#include "engine/host/sdl/sdl_image_decoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/host/sdl/picture_header.h"

namespace engine {
namespace {

// Rasterised art is bounded like decoded pictures: the size comes from layout, which a
// damaged setting or a huge window could inflate.
constexpr ImageLimits kSvgLimits{};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SDL_RWops* Source(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Result<Bitmap> ToBitmap(SurfacePtr surface) {
    // A palette or a colour key needs the surface conversion, which knows them; the common
    // case (a decoded photograph) is converted straight into the bitmap's own pixels, so that
    // no converted surface holds a third copy of a large picture beside the other two.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get())) {
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return Error{fmt::format("cannot convert the picture: {}", SDL_GetError())};
        surface = std::move(rgba);
    }
    // RGBA32 names the byte order in memory, whatever the machine's endianness.
    Bitmap bitmap{surface->w, surface->h, {}};
    int pitch = surface->w * 4;
    bitmap.pixels.resize(static_cast<std::size_t>(pitch) * surface->h);
    if (SDL_LockSurface(surface.get()) != 0)
        return Error{fmt::format("cannot read the picture: {}", SDL_GetError())};
    int converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    SDL_UnlockSurface(surface.get());
    if (converted != 0) return Error{fmt::format("cannot convert the picture: {}", SDL_GetError())};
    return bitmap;
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // IMG_Init does not count its callers; once for the process is what it expects.
    static std::once_flag initialised;
    std::call_once(initialised, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Result<Bitmap> SdlImageDecoder::Decode(std::span<const std::uint8_t> bytes, ImageLimits limits) {
    std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) return Error{"not a PNG or JPEG picture"};
    if (header->width > limits.maxWidth || header->height > limits.maxHeight)
        return Error{fmt::format("the picture is {}x{}, larger than the {}x{} allowed",
                                 header->width, header->height, limits.maxWidth, limits.maxHeight)};
    SDL_RWops* source = Source(bytes);
    SurfacePtr surface(header->format == PictureFormat::Png ? IMG_LoadPNG_RW(source)
                                                            : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (!surface) return Error{fmt::format("cannot decode the picture: {}", IMG_GetError())};
    // The header was checked, not the data: a decoder must not have answered something else.
    if (surface->w != header->width || surface->h != header->height)
        return Error{"the picture's data does not match its header"};
    return ToBitmap(std::move(surface));
}

Result<Bitmap> SdlImageDecoder::RasterizeSvg(std::span<const std::uint8_t> bytes, int width,
                                             int height) {
    if (width <= 0 || height <= 0 || width > kSvgLimits.maxWidth || height > kSvgLimits.maxHeight)
        return Error{fmt::format("cannot rasterise art at {}x{}", width, height)};
    SDL_RWops* source = Source(bytes);
    bool isSvg = IMG_isSVG(source);
    SurfacePtr surface(isSvg ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
    SDL_RWclose(source);
    if (!isSvg) return Error{"not SVG art"};
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return Error{fmt::format("cannot rasterise the art: {}", IMG_GetError())};
    auto art = ToBitmap(std::move(surface));
    if (!art || (art->width == width && art->height == height)) return art;
    Bitmap fitted = Bitmap::Filled(width, height, 0);
    int left = (width - art->width) / 2, top = (height - art->height) / 2;
    int copyWidth = std::min(art->width, width), copyHeight = std::min(art->height, height);
    for (int y = 0; y < copyHeight; ++y)
        std::memcpy(fitted.Row(std::max(top, 0) + y) + std::max(left, 0) * 4, art->Row(y),
                    static_cast<std::size_t>(copyWidth) * 4);
    return fitted;
}

}  // namespace engine

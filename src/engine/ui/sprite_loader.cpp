#include "engine/ui/sprite_loader.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"

namespace engine {

PictureKind SniffPicture(ByteView bytes) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0)
        return PictureKind::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureKind::Jpeg;
    // SVG is XML: look for the root element near the start, after any prolog or comments.
    std::string_view text = AsText(bytes.first(std::min<std::size_t>(bytes.size(), 4096)));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && text[start] == '<' &&
        text.find("<svg") != std::string_view::npos)
        return PictureKind::Svg;
    return PictureKind::Unknown;
}

Result<Bitmap> DecodePicture(ImageDecoder& decoder, ByteView bytes,
                             const SpriteLoadOptions& options) {
    const ImageLimits& limits = options.limits;
    Result<Bitmap> bitmap = Error{"not a picture"};
    switch (SniffPicture(bytes)) {
        case PictureKind::Png:
        case PictureKind::Jpeg:
            bitmap = decoder.Decode(bytes, limits);
            break;
        case PictureKind::Svg: {
            float scale = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 1;
            if (!(options.size.x > 0 && options.size.y > 0))
                return Error{"vector art needs the size it is shown at"};
            double width = std::ceil(options.size.x * scale),
                   height = std::ceil(options.size.y * scale);
            if (!(width <= limits.maxWidth && height <= limits.maxHeight))
                return Error{"vector art would be larger than the picture bounds"};
            bitmap = decoder.RasterizeSvg(bytes, static_cast<int>(width), static_cast<int>(height));
            break;
        }
        case PictureKind::Unknown:
            return Error{"not a PNG, JPEG or SVG picture"};
    }
    if (!bitmap) return bitmap;
    const Bitmap& decoded = *bitmap;
    if (decoded.Empty() || decoded.width > limits.maxWidth || decoded.height > limits.maxHeight)
        return Error{"the picture's size is out of bounds"};
    if (decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * decoded.height * 4)
        return Error{"the decoder answered a damaged picture"};
    return bitmap;
}

namespace {

struct Decoded {
    Result<Bitmap> bitmap = Error{"not decoded"};
    bool vector = false;
};

Decoded Decode(ImageDecoder& decoder, ByteView bytes, const SpriteLoadOptions& options) {
    return {DecodePicture(decoder, bytes, options), SniffPicture(bytes) == PictureKind::Svg};
}

// The texture, made on the main thread, and the sprite over it.
Result<std::shared_ptr<Sprite>> MakeSprite(const Decoded& decoded,
                                           const SpriteLoadOptions& options) {
    if (!decoded.bitmap) return Error{decoded.bitmap.ErrorText()};
    const Bitmap& bitmap = *decoded.bitmap;
    Renderer& renderer = Runtime::Get().GetHost().GetRenderer();
    TextureId id = renderer.CreateTexture(bitmap, TextureFilter::Linear);
    if (!id) return Error{"the texture could not be made"};
    auto texture = std::make_shared<Texture>(renderer, id, bitmap.width, bitmap.height);
    // SVG art is rasterised for its shown size, so its density follows from that size.
    float pixelsPerUnit = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 1;
    if (decoded.vector) pixelsPerUnit = static_cast<float>(bitmap.width) / options.size.x;
    SpriteBorder border = options.border;
    border.left *= pixelsPerUnit;
    border.bottom *= pixelsPerUnit;
    border.right *= pixelsPerUnit;
    border.top *= pixelsPerUnit;
    return Sprite::FromTexture(std::move(texture), border, pixelsPerUnit);
}

}  // namespace

Task<Result<std::shared_ptr<Sprite>>> LoadSprite(Bytes bytes, SpriteLoadOptions options) {
    ImageDecoder* decoder = &Runtime::Get().GetHost().Images();
    Decoded decoded = co_await RunOnWorker(
        [bytes = std::move(bytes), options, decoder] { return Decode(*decoder, bytes, options); });
    co_return MakeSprite(decoded, options);
}

Task<Result<std::shared_ptr<Sprite>>> LoadSprite(std::function<Result<Bytes>()> read,
                                                 SpriteLoadOptions options) {
    ImageDecoder* decoder = &Runtime::Get().GetHost().Images();
    Decoded decoded = co_await RunOnWorker([read = std::move(read), options, decoder] {
        Result<Bytes> bytes = read();
        if (!bytes) return Decoded{Error{bytes.ErrorText()}, false};
        return Decode(*decoder, *bytes, options);
    });
    co_return MakeSprite(decoded, options);
}

}  // namespace engine

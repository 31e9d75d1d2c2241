#pragma once

// Turns picture bytes into a sprite: PNG and JPEG are decoded, SVG art is rasterised at the
// pixel size it is shown at, both on a worker thread; the texture is made on the main thread.
// Pictures beyond the bounds are refused before they are decoded.

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/host/decoders.h"
#include "engine/io/bytes.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class PictureKind { Unknown, Png, Jpeg, Svg };
// Tells the kind of picture from its first bytes.
PictureKind SniffPicture(ByteView bytes);

struct SpriteLoadOptions {
    // SVG only, and needed there: the size the art is shown at, in canvas units.
    Vec2 size{};
    // Texture pixels per canvas unit: for SVG the canvas scale (so the art is sharp on this
    // screen); for bitmaps the density the picture was made for.
    float pixelsPerUnit = 1;
    // Unstretched edges for sliced images, in canvas units.
    SpriteBorder border{};
    ImageLimits limits{};
};

// Decodes on a worker of the running application and answers the sprite on the main thread.
Task<Result<std::shared_ptr<Sprite>>> LoadSprite(Bytes bytes, SpriteLoadOptions options);
// The same for bytes that `read` fetches on the worker first: reading and decoding in one job
// spare the main thread a hand-over (a frame) between them.
Task<Result<std::shared_ptr<Sprite>>> LoadSprite(std::function<Result<Bytes>()> read,
                                                 SpriteLoadOptions options);

// The decoding step alone, as it runs on the worker; checks what the decoder answers.
Result<Bitmap> DecodePicture(ImageDecoder& decoder, ByteView bytes,
                             const SpriteLoadOptions& options);

}  // namespace engine

#pragma once

// A Sprite is a region of a texture that images draw: where it lies in the texture, the
// borders that stay unstretched when an image is sliced, and how many texture pixels make one
// canvas unit. Sprites are shared: many images may show one, and sprites cut from one sheet
// share its texture, so they draw in one batch.

#include <memory>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace engine {

// Widths of the unstretched edges in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // The region is in texture pixels from the texture's top-left corner; a region outside the
    // texture is cut to it, and borders wider than the region are cut to it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect region,
                                          SpriteBorder border = {}, float pixelsPerUnit = 1);
    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               SpriteBorder border = {}, float pixelsPerUnit = 1);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    TextureId TextureHandle() const { return _texture ? _texture->Id() : 0; }
    Rect Region() const { return _region; }
    SpriteBorder Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The region's size in canvas units.
    Vec2 NativeSize() const { return _region.Size() / _pixelsPerUnit; }

    // The texture coordinate of a point of the region given as 0..1 from its bottom-left
    // corner (y up), as the meshes place it; v runs downward in the texture.
    Vec2 Uv(Vec2 normalized) const;

private:
    Sprite() = default;

    std::shared_ptr<Texture> _texture;
    Rect _region;
    SpriteBorder _border;
    float _pixelsPerUnit = 1;
};

}  // namespace engine

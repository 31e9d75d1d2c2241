#include "engine/ui/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect region,
                                       SpriteBorder border, float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    Rect whole{0, 0, 0, 0};
    if (texture)
        whole = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    region = region.Intersect(whole);
    border.left = std::clamp(border.left, 0.f, region.width);
    border.right = std::clamp(border.right, 0.f, region.width - border.left);
    border.bottom = std::clamp(border.bottom, 0.f, region.height);
    border.top = std::clamp(border.top, 0.f, region.height - border.bottom);
    sprite->_texture = std::move(texture);
    sprite->_region = region;
    sprite->_border = border;
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, SpriteBorder border,
                                            float pixelsPerUnit) {
    Rect whole{};
    if (texture)
        whole = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole, border, pixelsPerUnit);
}

Vec2 Sprite::Uv(Vec2 normalized) const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return normalized;
    float width = static_cast<float>(_texture->Width());
    float height = static_cast<float>(_texture->Height());
    return {(_region.x + normalized.x * _region.width) / width,
            (_region.y + (1 - normalized.y) * _region.height) / height};
}

}  // namespace engine

#include "engine/ui/soft_shadow.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sides beyond this are clamped: a shadow needs no large texture, being sliced.
constexpr int kMaxSide = 1024;
constexpr int kMaxMarginPixels = (kMaxSide - 1) / 2;
}  // namespace

Bitmap SoftShadowBitmap(float cornerRadius, float blur, float pixelsPerUnit) {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    float radius = std::max(cornerRadius, 0.f) * ppu, fade = std::max(blur, 0.f) * ppu;
    constexpr auto kMaxMargin = static_cast<float>(kMaxMarginPixels);
    if (radius + fade > kMaxMargin) {
        float shrink = kMaxMargin / (radius + fade);
        radius *= shrink;
        fade *= shrink;
    }
    int margin = std::max(1, static_cast<int>(std::ceil(radius + fade)));
    int side = margin * 2 + 1;
    Bitmap bitmap = Bitmap::Filled(side, side, 0xFFFFFF00);
    // The shape's edge lies half the fade inside the outer pixels, so the fade ends on them.
    float half = margin - fade / 2;
    float centre = side / 2.f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Signed distance from the pixel's centre to the rounded rectangle.
            float qx = std::abs(x + 0.5f - centre) - (half - radius);
            float qy = std::abs(y + 0.5f - centre) - (half - radius);
            float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
            float distance = outside + std::min(std::max(qx, qy), 0.f) - radius;
            float t = fade > 0 ? Clamp01(0.5f - distance / fade) : (distance <= 0 ? 1.f : 0.f);
            float alpha = t * t * (3 - 2 * t);
            bitmap.Row(y)[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return bitmap;
}

std::shared_ptr<Sprite> MakeSoftShadowSprite(Renderer& renderer, float cornerRadius, float blur,
                                             float pixelsPerUnit) {
    Bitmap bitmap = SoftShadowBitmap(cornerRadius, blur, pixelsPerUnit);
    TextureId id = renderer.CreateTexture(bitmap, TextureFilter::Linear);
    if (!id) return nullptr;
    auto texture = std::make_shared<Texture>(renderer, id, bitmap.width, bitmap.height);
    int corner = bitmap.width / 2;  // all but the middle pixel
    auto border = static_cast<float>(corner);
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return Sprite::FromTexture(std::move(texture), {border, border, border, border}, ppu);
}

}  // namespace engine

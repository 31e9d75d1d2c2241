#pragma once

// Soft shadows for rounded panels. The art's vector format has no blur, so the shadow is made
// here: a white rounded rectangle whose edge fades out, as a sliced sprite. Under a panel, a
// sliced Image of it tinted with the shadow colour (and usually a little larger and lower)
// gives the panel its soft shadow at any size.

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace engine {

// The pixels: a square of side 2 × (radius + blur) × pixelsPerUnit, plus one middle pixel
// that the slicing stretches. Sizes in canvas units; the blur is the width of the fade.
Bitmap SoftShadowBitmap(float cornerRadius, float blur, float pixelsPerUnit);

// The sliced sprite of those pixels, its borders the corners and fades.
std::shared_ptr<Sprite> MakeSoftShadowSprite(Renderer& renderer, float cornerRadius, float blur,
                                             float pixelsPerUnit);

}  // namespace engine

#pragma once

// Small operations on rectangles, images, colours and vectors that many screens share.

#include "engine/base/math.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

namespace hm {

struct RectExtensions {
    // Fills the parent: stretched anchors, centred pivot, no size beyond the anchors, unit
    // scale. The offset is the parent's world position, which is none for a parent centred on
    // the world's origin.
    static void StretchToParentSize(engine::RectTransform& target);
    // The bottom-left world corner and the own size times the world scale.
    static engine::Rect GetWorldRect(const engine::RectTransform& rect);
    // Pins the rectangle to the parent's top-left corner at its current size.
    static void SetTopAnchor(engine::RectTransform& rect);
    // Moves the target under the parent, keeping where it is on screen, then stretches it as
    // StretchToParentSize does with the parent's size beyond the anchors.
    static void SetAndStretchToParentSize(engine::RectTransform& target,
                                          engine::RectTransform& parent);
};

struct ImageExtensions {
    // Replaces only the alpha of the colour.
    static void SetAlpha(engine::Graphic& image, float alpha) { image.SetAlpha(alpha); }
};

struct ColorExtensions {
    static constexpr engine::Color A(engine::Color color, float a) { return color.WithAlpha(a); }
};

}  // namespace hm

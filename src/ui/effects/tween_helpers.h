#pragma once

// TweenHelpers starts the UI's common tweens: an image's or a text's alpha, an audio source's
// volume, a rectangle's size and anchored position. Each answers the started tween, bound to
// what it animates, so the caller can await, chain or stop it.

#include "engine/audio/audio_source.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hm {

class TweenHelpers {
public:
    // No tween for a missing image.
    static engine::Tween Fade(engine::Image* image, float alpha, engine::Seconds duration);
    static engine::Tween Fade(engine::Text& text, float alpha, engine::Seconds duration);
    // The volume is kept within 0..1.
    static engine::Tween Fade(engine::AudioSource& source, float volume, engine::Seconds duration);
    // The size beyond the anchors.
    static engine::Tween Size(engine::RectTransform& rect, engine::Vec2 end,
                              engine::Seconds duration);
    static engine::Tween Move(engine::RectTransform& rect, engine::Vec2 end,
                              engine::Seconds duration);
    // The y stays what it was when the tween was made.
    static engine::Tween MoveX(engine::RectTransform& rect, float endX, engine::Seconds duration);
};

}  // namespace hm

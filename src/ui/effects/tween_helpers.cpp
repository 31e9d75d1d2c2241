/*
 * Forwards to the engine's tweens and hands back what they start. The rectangle forms pass on the
 * rectangle's node, which is what those tweens animate.
 */
#include "ui/effects/tween_helpers.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace hm {

engine::Tween TweenHelpers::Fade(engine::Image* image, float alpha, engine::Seconds duration) {
    // A default tween stands in, so a caller with an optional image need not branch before the
    // call.
    if (!image) return {};
    return engine::Tweens::Fade(*image, alpha, duration);
}

engine::Tween TweenHelpers::Fade(engine::Text& text, float alpha, engine::Seconds duration) {
    return engine::Tweens::Fade(text, alpha, duration);
}

engine::Tween TweenHelpers::Fade(engine::AudioSource& source, float volume,
                                 engine::Seconds duration) {
    // Volume is animated through its getter and setter. The end value is clamped before the start,
    // so a request for 1.5 spends the whole duration rising to 1 instead of reaching it early and
    // waiting.
    return engine::Tweens::To(source, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume,
                              std::clamp(volume, 0.f, 1.f), duration);
}

engine::Tween TweenHelpers::Size(engine::RectTransform& rect, engine::Vec2 end,
                                 engine::Seconds duration) {
    return engine::Tweens::Size(rect.GetNode(), end, duration);
}

engine::Tween TweenHelpers::Move(engine::RectTransform& rect, engine::Vec2 end,
                                 engine::Seconds duration) {
    return engine::Tweens::Move(rect.GetNode(), end, duration);
}

engine::Tween TweenHelpers::MoveX(engine::RectTransform& rect, float endX,
                                  engine::Seconds duration) {
    return engine::Tweens::MoveX(rect.GetNode(), endX, duration);
}

}  // namespace hm

#pragma once

// Easing curves: how a tween's progress from 0 to 1 is bent over its duration. The Back curves
// overshoot (popups that spring open), Elastic ones wobble, Bounce ones land.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for a linear progress t in 0..1. Every curve starts at 0 and ends at 1;
// in between Back and Elastic curves may leave that range.
float Evaluate(Ease ease, float t);

// How a tween repeats: from the start again, back and forth, or on from where the last round
// ended (a value tween that moves by 10 moves by 10 more each round).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine

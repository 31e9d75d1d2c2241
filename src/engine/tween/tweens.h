#pragma once

// Tweens starts tweens: of any value through a getter and a setter, and of the usual things on
// screen (a node's scale, position, size and rotation, a graphic's colour and alpha, a canvas
// group's alpha). The helpers bind the tween to what they animate, so it ends with it.
//
//     co_await Tweens::Scale(panel, 1, 0.3s).SetEase(Ease::OutBack);
//     Tweens::Kill(panel);

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace engine {

class CanvasGroup;
class Graphic;

class Tweens {
public:
    // A tween of a float, int, Vec2 or Color from the getter's value to `end`. Unbound unless
    // SetTarget binds it.
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter,
                    std::type_identity_t<std::decay_t<std::invoke_result_t<Getter>>> end,
                    Seconds duration) {
        using V = std::decay_t<std::invoke_result_t<Getter>>;
        return Start(
            std::make_shared<detail::ValueTweenCore<V>>(std::move(getter), std::move(setter), end),
            duration);
    }

    // A tween of a property of an object, bound to it:
    // `Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, 0.5s)`.
    template <typename T, typename V>
        requires std::is_base_of_v<Object, T>
    static Tween To(T& target, V (T::*getter)() const, void (T::*setter)(V),
                    std::type_identity_t<V> end, Seconds duration) {
        Ref<T> ref(&target);
        Tween tween = To([ref, getter]() -> V { return ref ? (ref.Get()->*getter)() : V{}; },
                         [ref, setter](V value) {
                             if (ref) (ref.Get()->*setter)(value);
                         },
                         end, duration);
        tween.SetTarget(target);
        return tween;
    }

    // ---- a node's placement, bound to the node ----
    static Tween Scale(Node& node, Vec2 end, Seconds duration);
    static Tween Scale(Node& node, float end, Seconds duration) {
        return Scale(node, Vec2{end, end}, duration);
    }
    // The anchored position.
    static Tween Move(Node& node, Vec2 end, Seconds duration);
    // The anchored x; y stays what it was when the tween was made.
    static Tween MoveX(Node& node, float end, Seconds duration);
    static Tween MoveY(Node& node, float end, Seconds duration);
    // The size beyond the anchors.
    static Tween Size(Node& node, Vec2 end, Seconds duration);
    // Degrees, counter-clockwise.
    static Tween Rotate(Node& node, float end, Seconds duration);
    // Swings the scale out by `punch` and back, `vibrato` times, each swing back reaching
    // `elasticity` of the way past the start; ends where it began.
    static Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato = 10,
                            float elasticity = 1);

    // ---- looks, bound to the component ----
    static Tween Tint(Graphic& graphic, Color end, Seconds duration);
    static Tween Fade(Graphic& graphic, float alpha, Seconds duration);
    static Tween Fade(CanvasGroup& group, float alpha, Seconds duration);

    // Kills every tween bound to the target; answers how many.
    static int Kill(const Object& target, bool complete = false) {
        return TweenSystem::Get().Kill(target, complete);
    }
    static bool IsTweening(const Object& target) { return TweenSystem::Get().IsTweening(target); }

private:
    static Tween Start(std::shared_ptr<detail::TweenCore> core, Seconds duration);
};

}  // namespace engine

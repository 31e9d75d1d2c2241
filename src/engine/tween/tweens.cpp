/*
 * Builds the ready-made tweens for nodes and UI elements. The node helpers go through NodeTween,
 * which wraps a getter and a setter of RectTransform in closures and binds the tween to the node;
 * the others hand an element's own accessors to To. Start gives a core to the TweenSystem, which
 * holds it while it runs, so a caller may drop the handle.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// A property of a node's rectangle, reached through a checked handle.
template <typename V>
Tween NodeTween(Node& node, V (RectTransform::*getter)() const, void (RectTransform::*setter)(V),
                V end, Seconds duration) {
    // The closures test this ref before each use, as the node may go while the tween still exists.
    Ref<Node> ref(&node);
    Tween tween = Tweens::To([ref, getter] { return ref ? (ref->Transform().*getter)() : V{}; },
                             [ref, setter](V value) {
                                 if (ref) (ref->Transform().*setter)(value);
                             },
                             end, duration);
    tween.SetTarget(node);
    return tween;
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<detail::TweenCore> core, Seconds duration) {
    // Without a delay, a tween of duration 0 shows its end and finishes on its first tick.
    core->duration = std::max(duration.count(), 0.0);
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Scale(Node& node, Vec2 end, Seconds duration) {
    return NodeTween(node, &RectTransform::LocalScale, &RectTransform::SetLocalScale, end,
                     duration);
}

Tween Tweens::Move(Node& node, Vec2 end, Seconds duration) {
    return NodeTween(node, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                     end, duration);
}

Tween Tweens::MoveX(Node& node, float end, Seconds duration) {
    // The y is fixed now, not when the tween starts, and each step writes both axes.
    return Move(node, {end, node.Transform().AnchoredPosition().y}, duration);
}

Tween Tweens::MoveY(Node& node, float end, Seconds duration) {
    return Move(node, {node.Transform().AnchoredPosition().x, end}, duration);
}

Tween Tweens::Size(Node& node, Vec2 end, Seconds duration) {
    return NodeTween(node, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween Tweens::Rotate(Node& node, float end, Seconds duration) {
    return NodeTween(node, &RectTransform::Rotation, &RectTransform::SetRotation, end, duration);
}

Tween Tweens::PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
    Tween tween =
        NodeTween(node, &RectTransform::LocalScale, &RectTransform::SetLocalScale, punch, duration);
    tween.SetRelative();
    float swings = static_cast<float>(std::max(vibrato, 1));
    // The cast relies on NodeTween building a value tween of Vec2 here. The curve takes the place
    // of easing, so SetEase has no effect on a punch.
    static_cast<detail::ValueTweenCore<Vec2>*>(tween.Core())
        ->SetCurve([swings, elasticity](Vec2 start, Vec2 peak, float progress) {
            // Relative: the end is the rest plus the punch, the furthest the scale swings.
            Vec2 offset = peak - start;
            // Each swing is half a sine wave. With vibrato 4 the sine first tops at progress 1/8,
            // giving 0.875 of the punch; at 3/8 it points the other way, giving 0.625 times
            // elasticity. The factor 1 - progress falls to 0, which lands the scale on its rest.
            float wave = std::sin(progress * swings * std::numbers::pi_v<float>);
            if (wave < 0) wave *= elasticity;
            return start + offset * (wave * (1 - progress));
        });
    return tween;
}

Tween Tweens::Tint(Graphic& graphic, Color end, Seconds duration) {
    return To(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, Seconds duration) {
    return To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, Seconds duration) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

}  // namespace engine

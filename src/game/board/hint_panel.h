#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "ui/controls/ui_button.h"

namespace hm {

class Point;

// SpotlightVeil darkens a picture everywhere but a round hole the size of the spotlight's
// mask, so the eye goes to the one place the hint points at.
class SpotlightVeil : public engine::ComponentBase<SpotlightVeil, engine::Graphic> {
public:
    engine::Ref<engine::Node> hole;
    // How much of the picture the veil hides at full opacity: enough to lead the eye, not to
    // black the picture out.
    float strength = 0.7f;

protected:
    void PopulateMesh(engine::Mesh& mesh) override;
    void LateUpdate() override;

private:
    engine::Rect _lastHole;
};

// HintPanel is the spotlight of one picture for the hint booster: its mask grows over the
// first difference not yet found while the veil fades in, and a tap beside the difference (on
// the panel's button) puts it away. Shown exactly while its node is active.
class HintPanel : public engine::ComponentBase<HintPanel> {
public:
    // The spotlight's area, centred on the difference; placed as the markers are.
    engine::Ref<engine::Node> _rectMask;
    engine::Ref<engine::Graphic> _imageFill;
    engine::Ref<UIButton> _hintItemButton;
    engine::Ref<engine::Node> _rectTransformHintButton;

    bool IsShowed() const { return GetNode().ActiveSelf(); }
    void Show(const Point& point);
    void Hide(bool fast);
    void ButtonFoundHintOnClick();

protected:
    void Start() override;

private:
    static constexpr float kFillAlpha = 0.9f;
    // A copy of the panel (the win popups copy the picture) animates on its own.
    struct Animation {
        engine::Tween tween;
        Animation() = default;
        Animation(const Animation&) {}
        Animation& operator=(const Animation&) = delete;
    };
    Animation _animation;
};

}  // namespace hm

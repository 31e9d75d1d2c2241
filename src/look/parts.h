#pragma once

// The small components that the kit puts on the nodes it builds: each does one thing a finished
// screen needs and the toolkit leaves to the game.

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/image.h"
#include "look/art.h"
#include "ui/views/popup.h"

namespace hm::look {

// Keeps the whole 1080 by 1920 design inside the screen whatever its proportions: the canvas
// scaler matches the width on screens narrower than the design and the height on wider ones.
class PortraitFit : public engine::ComponentBase<PortraitFit> {
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

// Stretches its node over the part of the screen that no notch or system bar covers.
class SafeAreaFitter : public engine::ComponentBase<SafeAreaFitter> {
protected:
    void LateUpdate() override;
};

// A graphic that draws nothing and catches taps: what the popup service's input blocker and the
// system layer's dim are made of.
class InputCatcher : public engine::ComponentBase<InputCatcher, engine::Graphic> {
protected:
    void PopulateMesh(engine::Mesh&) override {}
};

// Raises its click when a tap lands on its node's graphic: the dimmed background's tap.
class TapCatcher : public engine::ComponentBase<TapCatcher>,
                   public engine::IPointerClickHandler,
                   public IClickSource {
public:
    engine::Event<> Click;
    engine::Event<>& ClickEvent() override { return Click; }
    void OnPointerClick(engine::PointerEventData& data) override;
};

// Shows a button's press: the face art switches to its pressed picture, in which the face sits
// lower on its base, and the content moves down with it.
class ButtonFace : public engine::ComponentBase<ButtonFace> {
public:
    engine::Ref<engine::Selectable> _button;
    engine::Ref<ArtImage> _face;
    engine::Ref<engine::Node> _content;
    std::string _upArt, _pressedArt;
    float _pressDepth = 0;  // design units the face sinks by

    void SetArt(std::string upArt, std::string pressedArt, float pressDepth);
    bool ShowsPressed() const { return _shown; }

protected:
    void LateUpdate() override;

private:
    bool _shown = false;
    engine::Vec2 _restPosition{};
};

// Turns its node steadily, in real time so that a paused game still shows it working.
class Spinner : public engine::ComponentBase<Spinner> {
public:
    float _degreesPerSecond = -240;
    float _step = 0;  // when set, turns in steps of this many degrees, like a ticking hand

protected:
    void Update() override;

private:
    float _angle = 0;
};

// The loading overlay's title, clock and words, which step aside while a popup is shown over
// the overlay (the game waits on the player then, not on loading) and would peek out beside it.
class OverlayContent : public engine::ComponentBase<OverlayContent> {
public:
    engine::Ref<engine::CanvasGroup> _group;

protected:
    void LateUpdate() override;
};

// The soft shadow under a raised panel, made for the pixels of this screen.
class SoftShadowImage : public engine::ComponentBase<SoftShadowImage, engine::Image> {
public:
    float _radius = 48;
    float _blur = 36;

protected:
    void LateUpdate() override;
    void PopulateMesh(engine::Mesh& mesh) override;

private:
    float _madeScale = 0;
};

// Says that the back key does nothing while its node is shown (the loading overlay).
class BackKeyBlock : public engine::ComponentBase<BackKeyBlock>, public IBackKeyBlocker {
public:
    bool BlocksBackKey() const override { return IsActiveAndEnabled(); }
};

}  // namespace hm::look

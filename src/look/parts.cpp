/*
 * Runs the per-frame work of the components on a screen's nodes: fitting to the screen, showing
 * presses, turning, hiding and drawing shadows. They read the runtime's state anew each frame, so
 * a resized screen needs no notification. Several compare it with what they last applied and do
 * nothing when it is unchanged.
 */
#include "look/parts.h"

#include <cmath>
#include <map>

#include "engine/physics/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/soft_shadow.h"
#include "ui/views/popup_manager.h"

namespace hm::look {

void PortraitFit::Fit() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    engine::Vec2 screen = engine::Runtime::Get().Scenes().ScreenSize();
    engine::Vec2 design = scaler->ReferenceResolution();
    if (screen.x <= 0 || screen.y <= 0 || design.x <= 0 || design.y <= 0) return;
    // 0 matches the width, 1 the height. A 1080 by 2400 screen has 0.45 against the design's
    // 0.5625 and matches the width; 1200 by 1920 has 0.625 and matches the height.
    scaler->SetMatchWidthOrHeight(screen.x / screen.y < design.x / design.y ? 0.f : 1.f);
}

void SafeAreaFitter::LateUpdate() {
    engine::Vec2 screen = engine::Runtime::Get().Scenes().ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    engine::Rect safe = engine::Screen::SafeArea();
    engine::RectTransform& rect = Transform();
    rect.SetAnchors({safe.x / screen.x, safe.y / screen.y},
                    {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
    // With no size or offset of its own the node fills its anchors exactly. This relies on a
    // parent that covers the whole screen.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void TapCatcher::OnPointerClick(engine::PointerEventData&) {
    Click.Raise();
}

void ButtonFace::SetArt(std::string upArt, std::string pressedArt, float pressDepth) {
    _upArt = std::move(upArt);
    _pressedArt = std::move(pressedArt);
    _pressDepth = pressDepth;
    // Applied at once, because LateUpdate changes the picture only when the press state changes.
    if (_face) _face->SetArt(_shown ? _pressedArt : _upArt);
}

void ButtonFace::LateUpdate() {
    bool pressed = _button && _button->IsPressed();
    if (pressed == _shown) return;
    // Taken just before the content moves, so that a position set by a later layout is the one it
    // returns to.
    if (!_shown && _content) _restPosition = _content->Transform().AnchoredPosition();
    _shown = pressed;
    if (_face) _face->SetArt(pressed ? _pressedArt : _upArt);
    if (_content)
        _content->Transform().SetAnchoredPosition(
            pressed ? _restPosition - engine::Vec2{0, _pressDepth} : _restPosition);
}

void Spinner::Update() {
    _angle = std::fmod(
        _angle + _degreesPerSecond *
                     static_cast<float>(engine::Runtime::Get().GetScheduler().UnscaledDeltaTime()),
        360.f);
    // Only the shown angle is rounded, so slow turning still adds up: with a step of 30, an angle
    // of -50 shows as -60.
    float shown = _step > 0 ? std::round(_angle / _step) * _step : _angle;
    Transform().SetRotation(shown);
}

void OverlayContent::LateUpdate() {
    engine::CanvasGroup* group = _group.Get();
    if (!group) return;
    float alpha = PopupManager::TopPopup() ? 0.f : 1.f;
    if (group->Alpha() != alpha) group->SetAlpha(alpha);
}

namespace {
// One shadow picture serves every panel of a screen density.
struct ShadowSprites {
    std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> made;
};
}  // namespace

void SoftShadowImage::LateUpdate() {
    engine::Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->SortingCanvas().ScaleFactor() : 1;
    // Radius and blur must be set before the first pass; later changes to them alone make no new
    // picture.
    if (scale == _madeScale) return;
    _madeScale = scale;
    auto& cache = engine::Runtime::Get().State<ShadowSprites>().made;
    // Radius and blur are cut to whole units and the scale is rounded to thousandths, so nearly
    // equal shadows share a picture.
    std::tuple key{static_cast<int>(_radius), static_cast<int>(_blur),
                   static_cast<int>(std::lround(scale * 1000))};
    auto& sprite = cache[key];
    if (!sprite)
        sprite = engine::MakeSoftShadowSprite(engine::Runtime::Get().GetHost().GetRenderer(),
                                              _radius, _blur, scale);
    SetType(Type::Sliced);
    SetSprite(sprite);
}

void SoftShadowImage::PopulateMesh(engine::Mesh& mesh) {
    // An image without a sprite would draw as a plain filled rectangle until the shadow is made.
    if (!GetSprite()) return;
    Image::PopulateMesh(mesh);
}

}  // namespace hm::look

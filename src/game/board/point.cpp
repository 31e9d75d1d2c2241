/*
 * Keeps a marker's found state in its image's alpha alone: 0 is hidden, anything above is shown.
 * Taps are passed on as events, and showing a find is left to the listener, which can reach both
 * pictures through the twin link.
 */
#include "game/board/point.h"

#include <chrono>

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"

namespace hm {

using namespace std::chrono_literals;

void Point::Awake() {
    _image = GetComponent<engine::Image>();
    if (engine::Image* image = _image.Get()) image->SetSprite(_defaultSprite);
    Hide();
}

// A marker without an image counts as hidden.
bool Point::IsHidden() const {
    const engine::Image* image = _image.Get();
    return !image || image->Alpha() == 0;
}

void Point::Show() {
    engine::Image* image = _image.Get();
    if (!image || image->Alpha() > 0) return;
    image->SetAlpha(1);
}

void Point::Hide() {
    engine::Image* image = _image.Get();
    if (!image || image->Alpha() == 0) return;
    image->SetAlpha(0);
}

void Point::ShowBoth() {
    Show();
    if (Point* twin = _linkedPoint.Get()) twin->Show();
}

void Point::HideBoth() {
    Hide();
    if (Point* twin = _linkedPoint.Get()) twin->Hide();
}

void Point::SetFreezeMode(bool state) {
    if (engine::Image* image = _image.Get())
        image->SetSprite(state ? _freezeSprite : _defaultSprite);
}

void Point::OnPointerClick(engine::PointerEventData& data) {
    // Two fingers are a pinch, never a tap on a difference.
    if (engine::Runtime::Get().GetInput().TouchCount() > 1) return;
    OnMouseClicked.Raise(*this, data);
}

void PopFoundRings(Point& point) {
    for (Point* marker : {&point, point.LinkedPoint()}) {
        if (!marker) continue;
        engine::Node& node = marker->GetNode();
        // Earlier tweens on the node end first, so the punch is sized from a scale they no longer
        // change.
        engine::Tweens::Kill(node, true);
        engine::Tweens::PunchScale(node, node.Transform().LocalScale() * 0.35f, 0.35s, 4, 0.5f);
    }
}

void MissClick::Start() {
    // The node is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would die with this temporary lambda before the delay ends.
    Tasks().Start([](engine::Ref<engine::Node> node) -> engine::Task<> {
        co_await engine::Delay(1s);
        if (node) node->Destroy();
    }(engine::Ref<engine::Node>(&GetNode())));
}

namespace {
struct SketchSlot {
    engine::Ref<LevelSketchMaker> instance;
};
}  // namespace

// Held per runtime and by reference, so it is null before the first Awake.
LevelSketchMaker* LevelSketchMaker::Instance() {
    return engine::Runtime::Get().State<SketchSlot>().instance.Get();
}

void LevelSketchMaker::Awake() {
    engine::Runtime::Get().State<SketchSlot>().instance = this;
}

}  // namespace hm

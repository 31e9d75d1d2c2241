/*
 * Counts finds on a row of slots and plays the end of the level when the last one is taken. A find
 * claims its slot at once but lights it after a short delay; the last find also raises OnFinished,
 * blocks the screen, plays the win animation and only then raises OnProgressFinished. The trail
 * keeps a queue of its own with the slots to fly to, and drops the front one as a flight ends.
 */
#include "game/board/progress_bar.h"

#include <chrono>

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "game/board/point.h"
#include "ui/effects/tween_helpers.h"

namespace hm {

using namespace std::chrono_literals;

void ProgressElement::Awake() {
    _image = GetComponent<engine::Image>();
    UnCheck();
}

void ProgressElement::Check() {
    if (_checked) return;
    _checked = true;
    ApplySprite();
}

void ProgressElement::UnCheck() {
    if (!_checked) return;
    _checked = false;
    ApplySprite();
}

// Only the look changes; the slot stays checked or unchecked, and a later Check picks the frozen
// sprite by itself.
void ProgressElement::SetFreezeMode(bool state) {
    _isFreezeMode = state;
    ApplySprite();
}

void ProgressElement::ApplySprite() {
    engine::Image* image = _image.Get();
    if (!image) return;
    if (_checked)
        image->SetSprite(_isFreezeMode ? checkedFreeze : checked);
    else
        image->SetSprite(_isFreezeMode ? unCheckedFreeze : unChecked);
}

engine::Task<> ProgressElement::Hide() {
    if (engine::Image* image = _image.Get()) co_await TweenHelpers::Fade(image, 0, 0.1s);
}

engine::Task<> ProgressElement::Show() {
    if (engine::Image* image = _image.Get()) co_await TweenHelpers::Fade(image, 1, 0.1s);
}

namespace {
struct WinAnimationFlag {
    bool playing = false;
};
}  // namespace

// The flag belongs to the runtime, not to one strip, so it can be asked without a strip at hand.
// With no runtime the answer is false.
bool ProgressBar::IsWinAnimation() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && runtime->State<WinAnimationFlag>().playing;
}

void ProgressBar::SetWinAnimation(bool playing) {
    engine::Runtime::Get().State<WinAnimationFlag>().playing = playing;
}

void ProgressBar::ShowBlocker(bool shown) {
    if (engine::Node* node = blocker.Get()) node->SetActive(shown);
}

void ProgressBar::Init(int elementsCount) {
    SetWinAnimation(false);
    ShowBlocker(false);
    _current = 0;
    _elementsCount = elementsCount;
    InitElements(elementsCount);
}

void ProgressBar::InitElements(int count) {
    ClearElements();
    ProgressElement* source = elementTemplate.Get();
    if (!source) return;
    for (int i = 0; i < count; ++i) {
        engine::Node& node = source->GetNode().CloneUnder(GetNode());
        node.SetName("Slot" + std::to_string(i + 1));
        node.SetActive(true);
        // A clone without the component still takes a place as an empty reference, so indexes keep
        // matching the count of finds.
        _elements.emplace_back(node.GetComponent<ProgressElement>());
    }
}

void ProgressBar::ClearElements() {
    if (_elements.empty()) return;
    _elements.clear();
    for (const auto& child : GetNode().Children()) child->Destroy();
}

void ProgressBar::Reset() {
    SetWinAnimation(false);
    _current = 0;
    for (const auto& element : _elements)
        if (ProgressElement* slot = element.Get()) slot->UnCheck();
}

void ProgressBar::UnCheck() {
    // The slot of the latest find goes back; the game never takes a find back.
    if (_current <= 0) return;
    // The count is also the index of the next free slot, so it drops first: with 3 finds, slot
    // index 2 goes back.
    --_current;
    if (_current < static_cast<int>(_elements.size()))
        if (ProgressElement* slot = _elements[_current].Get()) slot->UnCheck();
}

engine::Task<> ProgressBar::Check() {
    int k = _current, n = _elementsCount;
    if (k >= n) co_return;  // every slot is lit: a late find has nothing left to fill
    // Moved on before any wait, so a second find during the delay claims the next slot. With 5
    // slots the fifth call sees k = 4 and goes on to the ending below.
    _current = k + 1;
    if (k + 1 < n) {
        co_await CheckCurrentElement(k);
        co_return;
    }
    // A listener of OnFinished may take the strip down, so it is checked before its members are
    // used again.
    engine::Ref<ProgressBar> self(this);
    OnFinished.Raise();
    if (!self) co_return;
    ShowBlocker(true);
    co_await CheckCurrentElement(k);
    co_await WinAnimation(2);
    ShowBlocker(false);
    OnProgressFinished.Raise();
}

engine::Task<> ProgressBar::CheckCurrentElement(int currentElement) {
    co_await engine::Delay(350ms);
    // Tested after the delay, not before, because the slots may have been replaced by a shorter
    // row meanwhile.
    if (currentElement >= 0 && currentElement < static_cast<int>(_elements.size()))
        if (ProgressElement* slot = _elements[currentElement].Get()) slot->Check();
}

// Slots fade one after another, 0.1 s each way, so the length grows with the row: 5 slots and 2
// loops take about 2 s.
engine::Task<> ProgressBar::WinAnimation(int loopNumber) {
    SetWinAnimation(true);
    // Copied: a new level's Init may replace the slots while this plays.
    std::vector<engine::Ref<ProgressElement>> slots = _elements;
    for (int loop = 0; loop < loopNumber; ++loop) {
        for (const auto& slot : slots)
            if (slot) co_await slot->Hide();
        for (const auto& slot : slots)
            if (slot) co_await slot->Show();
    }
    SetWinAnimation(false);
}

void ProgressBar::SetFreezeMode(bool state) {
    for (const auto& element : _elements)
        if (ProgressElement* slot = element.Get()) slot->SetFreezeMode(state);
}

engine::Task<> FlySpark(engine::Node& trailTemplate, engine::Node& layer, engine::Vec2 from,
                        engine::Ref<engine::Node> target, engine::Seconds flight) {
    engine::Node& trail = trailTemplate.CloneUnder(layer);
    trail.SetActive(true);
    engine::Ref<engine::Node> copy(&trail);
    trail.Transform().SetPosition(from);
    // The end point is read once, so the spark does not follow a target that moves later. Without
    // a target it stays where it began until the flight time is over.
    engine::Vec2 to = target ? target->Transform().Position() : from;
    co_await engine::Tweens::To(
        [copy] { return copy ? copy->Transform().Position() : engine::Vec2{}; },
        [copy](engine::Vec2 at) {
            if (copy) copy->Transform().SetPosition(at);
        },
        to, flight)
        .SetTarget(trail);
    if (copy) copy->Destroy();
}

engine::Task<> TrailController::MoveTrail(engine::Ref<Point> point) {
    // The spark's look is fixed here; a freeze that begins in mid-flight shows from the next one.
    engine::Node* source = isFreezeMode ? _trailFreezeTemplate.Get() : _trailTemplate.Get();
    if (!source || !point || _targets.empty()) co_return;
    engine::Ref<engine::Node> target = _targets.front();
    // The flight is its starter's task, which may outlive this strip: a scene that goes frees
    // the strip and its spark at once, and the flight ends afterwards.
    engine::Ref<TrailController> self(this);
    co_await FlySpark(*source, GetNode(), point->Transform().Position(), target,
                      engine::Seconds(_speed));
    // The queue is tested again because a Reset during the flight may have emptied it, and popping
    // an empty queue is undefined.
    if (self && !_targets.empty()) _targets.pop_front();
}

}  // namespace hm

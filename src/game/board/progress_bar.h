#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/ui/image.h"

namespace hm {

class Point;

// ProgressElement is one slot of the progress strip: empty until its difference is found,
// then checked, each in a normal and a frozen look.
class ProgressElement : public engine::ComponentBase<ProgressElement> {
public:
    std::shared_ptr<engine::Sprite> checked, unChecked, checkedFreeze, unCheckedFreeze;

    bool IsChecked() const { return _checked; }
    void Check();
    void UnCheck();
    void SetFreezeMode(bool state);
    engine::Task<> Hide();
    engine::Task<> Show();

protected:
    void Awake() override;

private:
    void ApplySprite();

    bool _checked = false;
    bool _isFreezeMode = false;
    engine::Ref<engine::Image> _image;
};

// ProgressBar is the strip of slots, one per difference, that fills as they are found. The
// last find starts the win sequence: the strip blinks twice while `blocker` keeps the player's
// hands off the screen, then OnProgressFinished.
class ProgressBar : public engine::ComponentBase<ProgressBar> {
public:
    engine::Ref<ProgressElement> elementTemplate;
    engine::Ref<engine::Node> blocker;

    // Raised at the last find, at once; then OnProgressFinished when the win animation ends.
    engine::Event<> OnFinished;
    engine::Event<> OnProgressFinished;

    // True while a win animation plays, on any strip.
    static bool IsWinAnimation();

    void Init(int elementsCount);
    void InitElements(int count);
    void ClearElements();
    void Reset();
    engine::Task<> Check();
    engine::Task<> CheckCurrentElement(int currentElement);
    engine::Task<> WinAnimation(int loopNumber);
    void SetFreezeMode(bool state);
    void UnCheck();
    const std::vector<engine::Ref<ProgressElement>>& Elements() const { return _elements; }

private:
    static void SetWinAnimation(bool playing);
    void ShowBlocker(bool shown);

    int _current = 0;
    int _elementsCount = 0;
    std::vector<engine::Ref<ProgressElement>> _elements;
};

// Flies a copy of `trailTemplate`, made under `layer`, from the world point `from` to where
// `target` stands when it leaves, in `flight`; the copy goes when it lands. The spark of every
// find, whatever it flies to.
engine::Task<> FlySpark(engine::Node& trailTemplate, engine::Node& layer, engine::Vec2 from,
                        engine::Ref<engine::Node> target, engine::Seconds flight);

// TrailController flies a spark from a found difference to its slot of the strip, arriving as
// the slot lights up.
class TrailController : public engine::ComponentBase<TrailController> {
public:
    engine::Ref<engine::Node> _trailTemplate;
    engine::Ref<engine::Node> _trailFreezeTemplate;
    bool isFreezeMode = false;

    // The slots, in the order they will be reached.
    void Add(engine::Ref<engine::Node> target) { _targets.push_back(std::move(target)); }
    void Reset() { _targets.clear(); }
    void SetFreezeMode(bool state) { isFreezeMode = state; }
    engine::Task<> MoveTrail(engine::Ref<Point> point);

private:
    static constexpr float _speed = 0.35f;  // seconds of flight
    std::deque<engine::Ref<engine::Node>> _targets;
};

}  // namespace hm

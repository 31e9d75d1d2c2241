#pragma once

// The state behind a Tween handle, shared by the handle, the tween system and a sequence that
// holds it. Game code uses Tween, Sequence and Tweens; this header is theirs.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine::detail {

// One tween's timing, callbacks and life. Time runs from 0 (before the delay) to the delay plus
// the duration times the loops; Goto moves there and renders what that time shows.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- settings ----
    double duration = 0;  // one round, seconds
    double delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeKind timeKind = TimeKind::Scaled;
    bool relative = false;
    std::weak_ptr<Life> target;
    bool bound = false;
    std::function<void()> onComplete, onUpdate, onKill;

    // ---- state ----
    Completion<> done;            // completes when the tween ends, however it ends
    bool playing = true;          // a paused tween keeps its place
    bool fresh = true;            // not ticked yet: its first tick starts it without moving it
    bool nested = false;          // driven by a sequence instead of the system
    TweenCore* parent = nullptr;  // that sequence, which owns this core
    bool killed = false;          // over; nothing runs any more
    bool completed = false;
    bool started = false;  // past its delay once
    double position = 0;   // seconds, the delay included

    double TotalDuration() const;
    bool TargetGone() const;

    // The system's step: moves on by the elapsed time of its clock.
    void Advance(double elapsed);
    // Moves to a point of the tween's time. `fire` runs the callbacks on the way.
    void Goto(double time, bool fire);
    // Back to how things were at the start, without callbacks.
    virtual void Rewind();
    // Ends the tween; `complete` first moves it to its end as if it had played through.
    void Kill(bool complete);
    // Ends it without running anything of it: its target is gone.
    void KillQuietly();

protected:
    // Shows one point of one round: `cycle` in 0..duration, `loop` counting from 0.
    virtual void Render(double cycle, int loop, bool fire) = 0;
    // Drops what the tween holds of the outside world (setters, callbacks).
    virtual void ReleaseClosures();
    // The progress within a round, reversed on the way back of a yoyo.
    double RoundProgress(double cycle, int loop) const;
    void Fire(std::function<void()> TweenCore::* callback);

    int lastLoop = -1;

    // Closures are dropped once nothing of the tween runs, since a setter that kills its own
    // tween must not be destroyed while it runs.
    struct Busy {
        explicit Busy(TweenCore& core) : core(core) { ++core._busy; }
        ~Busy();
        TweenCore& core;
    };

private:
    void End(bool fire);
    void RequestRelease();

    int _busy = 0;
    bool _releasePending = false;
    bool _released = false;
};

// How values of a kind are blended and stepped.
template <typename V>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Times(float a, float k) { return a * k; }
};
template <>
struct ValueTraits<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + static_cast<double>(b - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Times(int a, float k) { return static_cast<int>(std::lround(a * k)); }
};
template <>
struct ValueTraits<Vec2> {
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
    static Vec2 Times(Vec2 a, float k) { return a * k; }
};
template <>
struct ValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Times(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
};

// A tween of one value between where it stands when the tween starts and an end value.
template <typename V>
class ValueTweenCore final : public TweenCore {
public:
    using Traits = ValueTraits<V>;
    // Maps the round's progress (not eased) to the value, in place of easing between the ends.
    using Curve = std::function<V(V start, V end, float progress)>;

    ValueTweenCore(std::function<V()> getter, std::function<void(V)> setter, V end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void SetCurve(Curve curve) { _curve = std::move(curve); }

protected:
    void Render(double cycle, int loop, bool /*fire*/) override {
        if (!_setter) return;
        if (!_captured) {
            // The start is taken when the tween starts, so that a tween queued behind another
            // on the same value starts from where that one left it.
            _start = _getter ? _getter() : V{};
            if (relative) _end = Traits::Add(_start, _end);
            _captured = true;
        }
        float progress = static_cast<float>(RoundProgress(cycle, loop));
        V from = _start, to = _end;
        if (loopType == LoopType::Incremental && loop > 0) {
            V step = Traits::Times(Traits::Sub(_end, _start), static_cast<float>(loop));
            from = Traits::Add(_start, step);
            to = Traits::Add(_end, step);
        }
        _setter(_curve ? _curve(from, to, progress)
                       : Traits::Lerp(from, to, Evaluate(ease, progress)));
    }
    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        _getter = nullptr;
        _setter = nullptr;
        _curve = nullptr;
    }

private:
    std::function<V()> _getter;
    std::function<void(V)> _setter;
    Curve _curve;
    V _end;
    V _start{};
    bool _captured = false;
};

// A timeline of tweens and callbacks, each placed at a time of its own.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Add(double start, std::shared_ptr<TweenCore> tween);
    void AddCallback(double start, std::function<void()> callback);
    void Shift(double by);  // moves everything later, for a gap at the start

    double lastStart = 0;  // where the newest item was placed, for Join

    void Rewind() override;

protected:
    void Render(double cycle, int loop, bool fire) override;
    void ReleaseClosures() override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        double start = 0;
        double time = -1;  // the child's time last shown; -1 before it was reached
    };
    void Insert(Item item);
    void Move(double local, bool fire);

    std::vector<Item> _items;  // by start time; items at one time in the order added
    double _lastLocal = -1;
    int _renderLoop = -1;
};

}  // namespace engine::detail

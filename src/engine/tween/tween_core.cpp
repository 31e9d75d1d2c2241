/*
 * Moves a tween along its time and decides what runs at each point. Advance adds the frame's time
 * and calls Goto, which turns a position into a round and a time within it, calls Render and hands
 * over to End at the finish. A sequence's Render maps its time onto its children and calls their
 * Goto in turn. Setters and callbacks can kill the tween in the middle of this, so killed is
 * tested again after such calls, and Busy holds back the release of closures until the outermost
 * call returns.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {
// A frame that spans more rounds than this (a tiny duration, a long stall) skips the rest.
constexpr int MaxRoundsPerStep = 100;
}  // namespace

TweenCore::Busy::~Busy() {
    if (--core._busy == 0 && core._releasePending) {
        core._releasePending = false;
        core.ReleaseClosures();
    }
}

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool TweenCore::TargetGone() const {
    if (!bound) return false;
    auto life = target.lock();
    return !life || life->destroyed;
}

double TweenCore::RoundProgress(double cycle, int loop) const {
    // With duration 0 a round is at its end at once. On an odd yoyo round, 0.5 of 2 seconds gives
    // 0.25, turned to 0.75.
    double progress = duration > 0 ? std::clamp(cycle / duration, 0.0, 1.0) : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    return progress;
}

void TweenCore::Fire(std::function<void()> TweenCore::* callback) {
    if (!(this->*callback)) return;
    // Run from a local: the callback may replace itself, or end the tween and drop it.
    auto action = std::move(this->*callback);
    this->*callback = nullptr;
    action();
    // Put back unless the action set a new one or the tween was released meanwhile. While it runs
    // the member is empty, so a nested Fire of it does nothing.
    if (!_released && !(this->*callback)) this->*callback = std::move(action);
}

void TweenCore::Advance(double elapsed) {
    if (killed || nested || !playing) return;
    Busy busy(*this);
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    Goto(position + (fresh ? 0 : elapsed), true);
    fresh = false;
}

void TweenCore::Goto(double time, bool fire) {
    if (killed) return;
    Busy busy(*this);
    if (TargetGone()) {
        // A sequence goes on around a child whose target is gone; the child shows nothing more.
        if (!nested) KillQuietly();
        return;
    }
    position = std::max(time, 0.0);
    double played = position - delay;
    if (played < 0) {
        // Back inside the delay, the start is shown. A tween that never started stays untouched,
        // so its start value is not captured too early.
        if (started) {
            Render(0, 0, false);
            lastLoop = -1;
            completed = false;
        }
        return;
    }
    started = true;

    int loop = 0;
    // The default is the full round, so the end shows as the end of the last round, not the start
    // of another. With duration 2 and 3 loops, 5 played seconds give loop 2 and cycle 1, while 6
    // give loop 2 and cycle 2.
    double cycle = duration;
    bool atEnd = false;
    if (loops >= 0 && played >= duration * loops) {
        loop = std::max(loops, 1) - 1;
        atEnd = true;
    } else if (duration > 0) {
        double rounds = std::floor(played / duration);
        loop = static_cast<int>(
            std::min(rounds, static_cast<double>(std::numeric_limits<int>::max())));
        cycle = played - rounds * duration;
    }

    // A jump from round 0 to 2 first shows the ends of rounds 0 and 1; one from 0 to 250 shows
    // only those of 150 to 249.
    if (lastLoop >= 0 && loop > lastLoop) {
        // Every round passed shows its end, so a sequence's callbacks and children finish.
        for (int round = std::max(lastLoop, loop - MaxRoundsPerStep); round < loop; ++round) {
            Render(duration, round, fire);
            if (killed) return;
        }
    }
    if (!atEnd) completed = false;
    Render(cycle, loop, fire);
    if (killed) return;
    lastLoop = loop;
    if (fire) Fire(&TweenCore::onUpdate);
    if (killed) return;
    if (atEnd && !completed) End(fire);
}

void TweenCore::End(bool fire) {
    completed = true;
    if (fire) Fire(&TweenCore::onComplete);
    if (killed) return;
    // A child is not killed, as a looping or restarted sequence plays it again; its awaiters
    // resume at the first completion.
    if (nested) {
        done.TrySetResult();
        return;
    }
    Kill(false);
}

void TweenCore::Rewind() {
    if (killed) return;
    Busy busy(*this);
    if (started && !TargetGone()) Render(0, 0, false);
    lastLoop = -1;
    completed = false;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    Busy busy(*this);
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    if (complete && !completed) {
        if (loops < 0) {
            // Without an end, the end of the round under way stands for it.
            started = true;
            // Round 0 of a yoyo runs forward and so finishes on the end value. Other types finish
            // the current round, which matters to Incremental with its shifting ends.
            int loop = loopType == LoopType::Yoyo ? 0 : std::max(lastLoop, 0);
            Render(duration, loop, true);
            if (killed) return;
            completed = true;
            Fire(&TweenCore::onComplete);
        } else {
            // Goto ends the tween itself once it reaches the end.
            Goto(TotalDuration(), true);
        }
        if (killed) return;
    }
    killed = true;
    playing = false;
    Fire(&TweenCore::onKill);
    done.TrySetResult();
    RequestRelease();
}

void TweenCore::KillQuietly() {
    if (killed) return;
    killed = true;
    playing = false;
    done.TrySetResult();
    RequestRelease();
}

void TweenCore::RequestRelease() {
    if (_released) return;
    // Set even when the release has to wait, so that Fire does not put a closure back.
    _released = true;
    if (_busy > 0)
        _releasePending = true;
    else
        ReleaseClosures();
}

void TweenCore::ReleaseClosures() {
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
}

// ---- sequence ----

void SequenceCore::Insert(Item item) {
    // upper_bound puts an item behind those with the same start, which keeps them in the order
    // added.
    auto after =
        std::upper_bound(_items.begin(), _items.end(), item.start,
                         [](double start, const Item& other) { return start < other.start; });
    _items.insert(after, std::move(item));
}

void SequenceCore::Add(double start, std::shared_ptr<TweenCore> tween) {
    start = std::max(start, 0.0);
    lastStart = start;
    duration = std::max(duration, start + tween->TotalDuration());
    Insert({.tween = std::move(tween), .start = start});
}

void SequenceCore::AddCallback(double start, std::function<void()> callback) {
    start = std::max(start, 0.0);
    lastStart = start;
    duration = std::max(duration, start);
    Insert({.callback = std::move(callback), .start = start});
}

void SequenceCore::Shift(double by) {
    if (by <= 0) return;
    for (Item& item : _items) item.start += by;
    duration += by;
    lastStart += by;
}

void SequenceCore::Render(double cycle, int loop, bool fire) {
    // A new round starts the children over and lets the callbacks fire again. A yoyo skips this,
    // since its way back moves the children backwards itself.
    if (_renderLoop >= 0 && loop != _renderLoop && loopType != LoopType::Yoyo) Rewind();
    _renderLoop = loop;
    double progress = RoundProgress(cycle, loop);
    double local = ease == Ease::Linear ? progress * duration
                                        : Evaluate(ease, static_cast<float>(progress)) * duration;
    Move(local, fire);
}

void SequenceCore::Move(double local, bool fire) {
    bool forward = local >= _lastLocal;
    double last = _lastLocal;
    // Indexes, not iterators: a callback may add to the sequence while it runs.
    std::size_t count = _items.size();
    for (std::size_t step = 0; step < count && step < _items.size(); ++step) {
        std::size_t index = forward ? step : count - 1 - step;
        if (index >= _items.size()) continue;
        double start = _items[index].start;
        if (!_items[index].tween) {
            // The time just left is excluded and the one reached included, so a callback fires
            // once per crossing: one at 2 fires on the step from 1 to 2, not from 2 to 3.
            // _lastLocal starts at -1, so one at 0 fires too.
            bool crossed =
                forward ? last < start && start <= local : local <= start && start < last;
            if (fire && crossed) {
                std::function<void()> callback = _items[index].callback;
                if (callback) callback();
                if (killed) return;
            }
            continue;
        }
        std::shared_ptr<TweenCore> child = _items[index].tween;
        double shown = _items[index].time;
        double wanted;
        if (local < start) {
            if (shown <= 0) continue;  // not reached yet, or already back at its start
            wanted = 0;
        } else {
            wanted = std::min(local - start, child->TotalDuration());
        }
        if (wanted == shown) continue;
        // Stored before the call, because a callback inside it may insert an item and shift the
        // indexes.
        _items[index].time = wanted;
        child->Goto(wanted, fire);
        if (killed) return;
    }
    _lastLocal = local;
}

void SequenceCore::Rewind() {
    if (killed) return;
    Busy busy(*this);
    // Last to first, so when children share a value the earliest one's start is what remains.
    for (std::size_t step = 0; step < _items.size(); ++step) {
        Item& item = _items[_items.size() - 1 - step];
        if (item.tween && item.time > 0) item.tween->Rewind();
        item.time = -1;
    }
    _lastLocal = -1;
    _renderLoop = -1;
    lastLoop = -1;
    completed = false;
}

void SequenceCore::ReleaseClosures() {
    TweenCore::ReleaseClosures();
    // The items stay until the sequence itself goes: one of them may be running right now.
    for (Item& item : _items) {
        // Children end without their OnKill, but their awaiters resume.
        if (item.tween) item.tween->KillQuietly();
        item.callback = nullptr;
    }
}

}  // namespace engine::detail

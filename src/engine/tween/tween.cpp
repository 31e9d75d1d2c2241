/*
 * Turns calls on a handle into changes of the shared TweenCore, and builds sequences out of other
 * tweens. Settings write straight to the core, and an empty handle ignores them. Controls that
 * steer go through Steerable first, since a tween inside a sequence takes its time from that
 * sequence. Tweens placed in a sequence pass through Adopt, then enter the SequenceCore's list at
 * a given time or one derived from its duration or lastStart.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/tween/tween_system.h"

namespace engine {

// An empty handle is refused silently, a nested tween with a warning. An ended tween passes, so
// callers that must not touch one test killed themselves.
bool Tween::Steerable(const char* what) const {
    if (!_core) return false;
    if (_core->nested) {
        Log::Warning("[Tween] {} ignored: the tween plays inside a sequence", what);
        return false;
    }
    return true;
}

Completion<> Tween::Done() const {
    if (_core) return _core->done;
    // An empty handle answers a completion that is already set, so awaiting it does not hang.
    Completion<> none;
    none.TrySetResult();
    return none;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
    if (_core) _core->delay = std::max(delay.count(), 0.0);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (_core) {
        // Negative counts become -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        _core->loops = count < 0 ? -1 : std::max(count, 1);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
    if (_core) _core->timeKind = kind;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core) _core->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (_core) {
        _core->target = target.Life();
        _core->bound = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    // An ended tween has dropped its closures, or is about to, so it takes no new one.
    if (_core && !_core->killed) _core->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (_core && !_core->killed) _core->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (_core && !_core->killed) _core->onKill = std::move(action);
    return *this;
}

void Tween::Pause() {
    if (Steerable("Pause")) _core->playing = false;
}

void Tween::Play() {
    if (Steerable("Play") && !_core->killed) _core->playing = true;
}

bool Tween::IsPlaying() const {
    return _core && !_core->killed && !_core->nested && _core->playing;
}

bool Tween::IsActive() const {
    return _core && !_core->killed;
}

bool Tween::IsComplete() const {
    return _core && _core->completed;
}

void Tween::Kill(bool complete) {
    if (!Steerable("Kill")) return;
    auto keep = _core;  // a callback may drop the last other handle
    keep->Kill(complete);
}

void Tween::Restart() {
    if (!Steerable("Restart") || _core->killed) return;
    auto keep = _core;
    // Rewind shows the start but leaves position alone, so it is reset here.
    keep->Rewind();
    keep->position = 0;
    keep->playing = true;
}

void Tween::Goto(Seconds time, bool andPlay) {
    if (!Steerable("Goto") || _core->killed) return;
    auto keep = _core;
    // An endless tween has an infinite total, so only the lower bound holds. Arriving at the end
    // ends the tween, hence the test before playing is set.
    keep->Goto(std::clamp(time.count(), 0.0, keep->TotalDuration()), false);
    if (!keep->killed) keep->playing = andPlay;
}

Seconds Tween::Duration(bool includeLoops) const {
    if (!_core) return Seconds(0);
    return Seconds(includeLoops ? _core->TotalDuration() : _core->duration);
}

Seconds Tween::Elapsed() const {
    return Seconds(_core ? _core->position : 0);
}

// ---- sequence ----

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The system ticks the sequence from now on. One still empty at its first tick has length 0
    // and ends there, so items have to be added before that.
    TweenSystem::Get().Add(core);
    return Sequence(std::move(core));
}

detail::SequenceCore* Sequence::Timeline() const {
    return _core && !_core->killed ? static_cast<detail::SequenceCore*>(_core.get()) : nullptr;
}

bool Sequence::Adopt(const Tween& tween) {
    detail::TweenCore* child = tween.Core();
    if (!Timeline() || !child) return false;
    const char* problem = nullptr;
    // Walks up through the parents: if A holds B, adding A to B meets A on the way and is refused.
    // Otherwise the two would own each other.
    for (detail::TweenCore* level = _core.get(); level && !problem; level = level->parent)
        if (level == child) problem = "it holds this sequence";
    if (!problem && child->killed) problem = "it has ended";
    if (!problem && child->nested) problem = "it is in a sequence already";
    if (!problem && child->started) problem = "it has started";
    if (problem) {
        Log::Warning("[Tween] A tween was not added to a sequence: {}", problem);
        return false;
    }
    if (child->loops < 0) {
        Log::Warning("[Tween] A tween without end plays once inside a sequence");
        // An endless child would make the sequence's own duration infinite.
        child->loops = 1;
    }
    child->nested = true;
    child->parent = _core.get();
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (Adopt(tween)) {
        detail::SequenceCore* timeline = Timeline();
        // The duration is read before Add extends it: tweens of 1 and 2 seconds start at 0 and 1
        // and leave a duration of 3.
        timeline->Add(timeline->duration, tween.Core()->shared_from_this());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Adopt(tween)) {
        detail::SequenceCore* timeline = Timeline();
        timeline->Add(timeline->lastStart, tween.Core()->shared_from_this());
    }
    return *this;
}

Sequence& Sequence::Insert(Seconds at, const Tween& tween) {
    if (Adopt(tween)) Timeline()->Add(at.count(), tween.Core()->shared_from_this());
    return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
    // A gap is no item, so lastStart stays and a following Join still goes beside the last item.
    if (detail::SequenceCore* timeline = Timeline())
        timeline->duration += std::max(interval.count(), 0.0);
    return *this;
}

Sequence& Sequence::PrependInterval(Seconds interval) {
    if (detail::SequenceCore* timeline = Timeline()) timeline->Shift(interval.count());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (detail::SequenceCore* timeline = Timeline())
        timeline->AddCallback(timeline->duration, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(Seconds at, std::function<void()> action) {
    if (detail::SequenceCore* timeline = Timeline())
        timeline->AddCallback(at.count(), std::move(action));
    return *this;
}

}  // namespace engine

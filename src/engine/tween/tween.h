#pragma once

// Tween is the handle to one running animation of a value: how long, which curve, how often,
// what to call on the way. Handles are cheap to copy and all speak of the same tween; a handle
// of a tween that has ended reads as inactive and ignores what it is told.
//
// Awaiting a tween (`co_await tween`) resumes when it completes or is killed, so no task hangs
// on an animation that someone stopped. A tween bound to a target (SetTarget, or any helper of
// Tweens) ends when the target is destroyed, without touching it or running its callbacks; its
// awaiters resume. A task whose owner dies while it waits is destroyed like any other wait.
//
// A tween starts on the frame it is created: that frame shows its start, later frames move it
// on by their delta time (scaled game time unless SetUpdate says otherwise).

#include <functional>
#include <memory>

#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // False for a handle that never had a tween (a helper that had nothing to animate).
    bool Valid() const { return _core != nullptr; }
    explicit operator bool() const { return Valid(); }
    bool operator==(const Tween& other) const { return _core == other._core; }

    // ---- settings; each answers the handle so they chain ----
    Tween& SetEase(Ease ease);
    Tween& SetDelay(Seconds delay);
    // Rounds to play; -1 plays without end. 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Scaled game time (the default) stops while the game's time scale is 0; unscaled does not.
    Tween& SetUpdate(TimeKind kind);
    // The end value is taken as an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // Binds the tween to an object: it ends when the object is destroyed, and Tweens::Kill of
    // the object ends it.
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    // ---- control ----
    void Pause();
    void Play();
    bool IsPlaying() const;
    // True until the tween completes or is killed.
    bool IsActive() const;
    bool IsComplete() const;
    // Stops the tween where it stands, or first moves it to its end when `complete` is set.
    // Runs OnKill and resumes its awaiters either way.
    void Kill(bool complete = false);
    // Moves to the end, runs OnComplete, and ends the tween.
    void Complete() { Kill(true); }
    // From the start again, delay included.
    void Restart();
    // Shows the given time of the tween (delay included) without running callbacks on the way.
    void Goto(Seconds time, bool andPlay = false);

    // One round, or all of them with the delay (infinite without end).
    Seconds Duration(bool includeLoops = true) const;
    Seconds Elapsed() const;

    // ---- awaiting ----
    Completion<>::Awaiter operator co_await() const { return Done().Wait(); }
    // The same wait as a task, for WhenAll and WhenAny.
    Task<> Await() const { return AwaitDone(Done()); }

    detail::TweenCore* Core() const { return _core.get(); }

protected:
    // A tween inside a sequence is driven by it and cannot be steered on its own.
    bool Steerable(const char* what) const;

    std::shared_ptr<detail::TweenCore> _core;

private:
    Completion<> Done() const;
    static Task<> AwaitDone(Completion<> done) { co_await done; }
};

// Tweens and callbacks on one timeline, played as one tween (it can be nested, looped, eased,
// awaited). Items are placed as they are added: Append at the end, Join beside the last item,
// Insert at a given time. A tween added to a sequence is driven by it alone.
class Sequence : public Tween {
public:
    Sequence() = default;
    // A new empty sequence on the running application's tween system.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(Seconds at, const Tween& tween);
    Sequence& AppendInterval(Seconds interval);
    Sequence& PrependInterval(Seconds interval);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(Seconds at, std::function<void()> action);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore* Timeline() const;
    bool Adopt(const Tween& tween);
};

}  // namespace engine

#pragma once

// The frame loop's side of awaiting: frame and end-of-frame waits, delays in scaled or real
// time, worker threads and the hop back to the main thread. One Scheduler belongs to the running
// application, which drives it from its frame loop; awaiting code finds it through Current().

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/task.h"

namespace engine {

using Seconds = std::chrono::duration<double>;

enum class TimeKind {
    Scaled,    // game time: stops while the time scale is zero
    Unscaled,  // real time as the host's clock tells it
};

class Scheduler {
public:
    explicit Scheduler(int workers = 2);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running application; null when none runs.
    static Scheduler* Current();
    // Makes this one current for as long as the returned guard lives.
    class CurrentGuard {
    public:
        explicit CurrentGuard(Scheduler* scheduler);
        ~CurrentGuard();
        CurrentGuard(const CurrentGuard&) = delete;
        CurrentGuard& operator=(const CurrentGuard&) = delete;

    private:
        Scheduler* _previous;
    };

    // Frame steps, in order, from the host's loop.
    void BeginFrame(Seconds unscaledDelta);
    void EndFrame();

    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double DeltaTime() const { return _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDelta; }
    std::uint64_t FrameCount() const { return _frame; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }

    // Queues an action for the start of the next frame. Any thread.
    void Post(std::function<void()> action);
    // Runs a job on a worker thread. Any thread.
    void RunOnWorkerThread(std::function<void()> job);
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    // Waits for every queued worker job; for an orderly exit.
    void DrainWorkers();

    // When the next timer falls due, in unscaled seconds from now; for a host that sleeps.
    std::optional<double> NextTimerIn() const;
    bool HasFrameWaiters() const { return !_frameWaiters.empty() || !_endOfFrameWaiters.empty(); }
    bool HasPosted();
    // Whether a worker job is queued or running; its result comes back by a posted action.
    bool HasWorkerJobs();

    // Registration of waits; used by the awaitables below.
    struct Waiter {
        detail::TaskRoot* root = nullptr;
        std::coroutine_handle<> handle;
    };
    using TimerId = std::uint64_t;
    TimerId AddTimer(TimeKind kind, double due, Waiter waiter);
    void RemoveTimer(TimeKind kind, TimerId id);
    std::uint64_t AddFrameWaiter(Waiter waiter, bool endOfFrame);
    void RemoveFrameWaiter(std::uint64_t id, bool endOfFrame);

private:
    using TimerKey = std::pair<double, TimerId>;
    struct Timers {
        std::map<TimerKey, Waiter> due;
        std::map<TimerId, double> byId;
    };
    Timers& TimersOf(TimeKind kind) { return kind == TimeKind::Scaled ? _scaled : _unscaled; }
    void FireDue(Timers& timers, double now);
    void ResumeFrameWaiters(std::map<std::uint64_t, Waiter>& waiters);
    void RunPosted();
    void WorkerLoop();

    std::thread::id _mainThread;
    double _time = 0, _unscaledTime = 0, _deltaTime = 0, _unscaledDelta = 0, _timeScale = 1;
    std::uint64_t _frame = 0;
    TimerId _nextTimer = 1;
    Timers _scaled, _unscaled;
    std::uint64_t _nextFrameWaiter = 1;
    std::map<std::uint64_t, Waiter> _frameWaiters, _endOfFrameWaiters;

    std::mutex _postLock;
    std::vector<std::function<void()>> _posted;

    std::mutex _workLock;
    std::condition_variable _workReady, _workIdle;
    std::deque<std::function<void()>> _jobs;
    int _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

// ---- Awaitables ----

// Resumes at the start of the next frame.
struct NextFrame {
    explicit NextFrame(CancellationToken token = {}) : _token(std::move(token)) {}
    NextFrame(NextFrame&&) = delete;
    ~NextFrame();
    bool await_ready() const { return _token.IsCancellationRequested(); }
    template <detail::RootedPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend({handle.promise().root, handle});
    }
    void await_resume();

protected:
    explicit NextFrame(bool endOfFrame) : _endOfFrame(endOfFrame) {}
    void Suspend(Scheduler::Waiter waiter);

private:
    CancellationToken _token;
    bool _endOfFrame = false;
    bool _canceled = false;
    std::uint64_t _id = 0;
    Subscription _cancel;
};

// Resumes after the frame has been drawn.
struct EndOfFrame : NextFrame {
    EndOfFrame() : NextFrame(true) {}
};

// Resumes once the given time has passed: game time by default, which a paused game does not
// count. Cancelling the token ends the wait with Canceled.
class Delay {
public:
    explicit Delay(Seconds duration, CancellationToken token = {}, TimeKind kind = TimeKind::Scaled)
        : _duration(duration), _token(std::move(token)), _kind(kind) {}
    Delay(Delay&&) = delete;
    ~Delay();
    bool await_ready() const { return _token.IsCancellationRequested(); }
    template <detail::RootedPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend({handle.promise().root, handle});
    }
    void await_resume();

private:
    void Suspend(Scheduler::Waiter waiter);

    Seconds _duration;
    CancellationToken _token;
    TimeKind _kind;
    Scheduler* _scheduler = nullptr;
    Scheduler::TimerId _id = 0;
    bool _canceled = false;
    Subscription _cancel;
};

namespace detail {
template <typename R>
struct WorkerState {
    std::function<R()> job;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
    std::exception_ptr failure;
    bool abandoned = false;  // main thread only
    Scheduler::Waiter waiter;
};
}  // namespace detail

// Runs the job on a worker thread and resumes on the main thread with its result. The job owns
// what it uses (capture by value): when the awaiting task is destroyed meanwhile, the job still
// runs to its end, and nobody is resumed.
template <typename R>
class RunOnWorker {
public:
    template <typename F>
    explicit RunOnWorker(F job) : _state(std::make_shared<detail::WorkerState<R>>()) {
        _state->job = std::move(job);
    }
    RunOnWorker(RunOnWorker&&) = delete;
    ~RunOnWorker() { _state->abandoned = true; }
    bool await_ready() const { return false; }
    template <detail::RootedPromise P>
    void await_suspend(std::coroutine_handle<P> handle) {
        _state->waiter = {handle.promise().root, handle};
        Scheduler* scheduler = Scheduler::Current();
        scheduler->RunOnWorkerThread([state = _state, scheduler] {
            try {
                if constexpr (std::is_void_v<R>) {
                    state->job();
                    state->result.emplace(true);
                } else {
                    state->result.emplace(state->job());
                }
            } catch (...) {
                state->failure = std::current_exception();
            }
            scheduler->Post([state] {
                if (!state->abandoned) detail::Resume(state->waiter.root, state->waiter.handle);
            });
        });
    }
    R await_resume() {
        if (_state->failure) std::rethrow_exception(_state->failure);
        if constexpr (!std::is_void_v<R>) return std::move(*_state->result);
    }

private:
    std::shared_ptr<detail::WorkerState<R>> _state;
};
template <typename F>
RunOnWorker(F) -> RunOnWorker<std::invoke_result_t<F>>;

}  // namespace engine

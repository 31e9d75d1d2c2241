/*
 * Drives waiting tasks from the frame loop: BeginFrame advances both clocks, runs the posted
 * actions, then resumes due timers and frame waits, while EndFrame resumes the end-of-frame waits.
 * The awaitables further down register a task under an id and take it out again when cancelled or
 * destroyed. The wait maps have no lock and belong to the frame loop's thread; posted actions and
 * worker jobs have one lock each, and neither is held while an action or job runs.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {
namespace {
Scheduler* current = nullptr;
}

Scheduler::Scheduler(int workers) : _mainThread(std::this_thread::get_id()) {
    // At least one thread, so with workers = 0 queued jobs still run.
    for (int i = 0; i < std::max(1, workers); ++i) _workers.emplace_back([this] { WorkerLoop(); });
}

Scheduler::~Scheduler() {
    {
        std::lock_guard guard(_workLock);
        // Set under the lock, so a worker between its check and its sleep can't miss the wake-up.
        _stopping = true;
    }
    _workReady.notify_all();
    // Queued jobs (record saves among them) still run to their end before the threads go.
    for (auto& worker : _workers) worker.join();
    if (current == this) current = nullptr;
}

Scheduler* Scheduler::Current() {
    return current;
}

// Guards nest: each restores the scheduler it replaced, so they must end in reverse order.
Scheduler::CurrentGuard::CurrentGuard(Scheduler* scheduler) : _previous(current) {
    current = scheduler;
}
Scheduler::CurrentGuard::~CurrentGuard() {
    current = _previous;
}

void Scheduler::Post(std::function<void()> action) {
    std::lock_guard guard(_postLock);
    _posted.push_back(std::move(action));
}

bool Scheduler::HasPosted() {
    std::lock_guard guard(_postLock);
    return !_posted.empty();
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard guard(_postLock);
        // Taking the whole list lets actions run unlocked; one that calls Post doesn't deadlock,
        // and its action waits for the next frame.
        actions.swap(_posted);
    }
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("A queued main-thread action failed: {}", error.what());
        }
    }
}

void Scheduler::RunOnWorkerThread(std::function<void()> job) {
    {
        std::lock_guard guard(_workLock);
        _jobs.push_back(std::move(job));
    }
    _workReady.notify_one();
}

void Scheduler::WorkerLoop() {
    std::unique_lock lock(_workLock);
    for (;;) {
        _workReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping, and nothing left to do
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Counted before unlocking, so DrainWorkers never takes a job in progress for finished.
        ++_busy;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("A worker job failed: {}", error.what());
        }
        // Destroys what the job captured while the lock is free and the job still counts as busy.
        job = nullptr;
        lock.lock();
        --_busy;
        _workIdle.notify_all();
    }
}

bool Scheduler::HasWorkerJobs() {
    std::lock_guard guard(_workLock);
    return !_jobs.empty() || _busy > 0;
}

void Scheduler::DrainWorkers() {
    std::unique_lock lock(_workLock);
    _workIdle.wait(lock, [this] { return _jobs.empty() && _busy == 0; });
}

// The clocks move first, so whatever resumes below reads this frame's time. A delta of 0.02 at
// time scale 0.5 adds 0.02 to unscaled and 0.01 to scaled time; a negative delta counts as zero.
void Scheduler::BeginFrame(Seconds unscaledDelta) {
    ++_frame;
    _unscaledDelta = std::max(0.0, unscaledDelta.count());
    _unscaledTime += _unscaledDelta;
    _deltaTime = _unscaledDelta * _timeScale;
    _time += _deltaTime;
    RunPosted();
    FireDue(_unscaled, _unscaledTime);
    FireDue(_scaled, _time);
    ResumeFrameWaiters(_frameWaiters);
}

void Scheduler::EndFrame() {
    ResumeFrameWaiters(_endOfFrameWaiters);
}

// Only the waits registered before the pass: a task that waits again inside it waits for the
// next one. Each is taken out just before it resumes, since a task resumed earlier in the pass
// may end another task whose wait is in the same pass; that wait is then gone and not resumed.
void Scheduler::ResumeFrameWaiters(std::map<std::uint64_t, Waiter>& waiters) {
    std::vector<std::uint64_t> ids;
    ids.reserve(waiters.size());
    for (const auto& [id, waiter] : waiters) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto found = waiters.find(id);
        if (found == waiters.end()) continue;
        Waiter waiter = found->second;
        waiters.erase(found);
        detail::Resume(waiter.root, waiter.handle);
    }
}

// As with the frame waits: the timers due now, each taken out just before it resumes, so that
// one ended by an earlier resumption of this pass is not resumed.
void Scheduler::FireDue(Timers& timers, double now) {
    // Keys sort by due time, then id, so the scan stops at the first later timer and equal times
    // resume in order of registration. At now = 2.0, keys (1.5, 4), (2.0, 3) and (2.5, 1) yield
    // the first two.
    std::vector<TimerKey> due;
    for (auto entry = timers.due.begin(); entry != timers.due.end() && entry->first.first <= now;
         ++entry)
        due.push_back(entry->first);
    for (const TimerKey& key : due) {
        auto found = timers.due.find(key);
        if (found == timers.due.end()) continue;
        Waiter waiter = found->second;
        timers.byId.erase(key.second);
        timers.due.erase(found);
        detail::Resume(waiter.root, waiter.handle);
    }
}

std::optional<double> Scheduler::NextTimerIn() const {
    std::optional<double> next;
    if (!_unscaled.due.empty()) next = _unscaled.due.begin()->first.first - _unscaledTime;
    // At scale zero game time stands still, so scaled timers give no wake-up time. Otherwise the
    // remainder is converted: 3 game seconds at scale 0.5 are 6 real ones.
    if (!_scaled.due.empty() && _timeScale > 0) {
        double scaled = (_scaled.due.begin()->first.first - _time) / _timeScale;
        next = next ? std::min(*next, scaled) : scaled;
    }
    if (next) next = std::max(0.0, *next);
    return next;
}

Scheduler::TimerId Scheduler::AddTimer(TimeKind kind, double due, Waiter waiter) {
    TimerId id = _nextTimer++;
    Timers& timers = TimersOf(kind);
    // The id keeps timers with equal due times apart; byId holds the time RemoveTimer needs to
    // rebuild this key.
    timers.due.emplace(TimerKey{due, id}, waiter);
    timers.byId.emplace(id, due);
    return id;
}

void Scheduler::RemoveTimer(TimeKind kind, TimerId id) {
    Timers& timers = TimersOf(kind);
    auto found = timers.byId.find(id);
    if (found == timers.byId.end()) return;
    timers.due.erase(TimerKey{found->second, id});
    timers.byId.erase(found);
}

std::uint64_t Scheduler::AddFrameWaiter(Waiter waiter, bool endOfFrame) {
    std::uint64_t id = _nextFrameWaiter++;
    (endOfFrame ? _endOfFrameWaiters : _frameWaiters).emplace(id, waiter);
    return id;
}

void Scheduler::RemoveFrameWaiter(std::uint64_t id, bool endOfFrame) {
    (endOfFrame ? _endOfFrameWaiters : _frameWaiters).erase(id);
}

// ---- Awaitables ----

NextFrame::~NextFrame() {
    // Ids start at 1, so zero means no wait is registered. A wait left behind would resume a
    // destroyed coroutine.
    if (_id != 0) {
        if (Scheduler* scheduler = Scheduler::Current())
            scheduler->RemoveFrameWaiter(_id, _endOfFrame);
    }
}

void NextFrame::Suspend(Scheduler::Waiter waiter) {
    Scheduler* scheduler = Scheduler::Current();
    _id = scheduler->AddFrameWaiter(waiter, _endOfFrame);
    _cancel = _token.Register([this, scheduler, waiter] {
        // Zeroing the id keeps the destructor from removing the wait again. Resume must stay last,
        // since the task may destroy this awaitable while it runs.
        scheduler->RemoveFrameWaiter(std::exchange(_id, 0), _endOfFrame);
        _canceled = true;
        detail::Resume(waiter.root, waiter.handle);
    });
}

void NextFrame::await_resume() {
    _id = 0;
    // Ends the registration, so a later cancel can't resume a task that has already moved on.
    _cancel.Unsubscribe();
    // A token cancelled beforehand skips Suspend and leaves _canceled false, hence the check of
    // the token too.
    if (_canceled || _token.IsCancellationRequested()) throw Canceled();
}

Delay::~Delay() {
    if (_id != 0 && _scheduler) _scheduler->RemoveTimer(_kind, _id);
}

void Delay::Suspend(Scheduler::Waiter waiter) {
    _scheduler = Scheduler::Current();
    double now = _kind == TimeKind::Scaled ? _scheduler->Time() : _scheduler->UnscaledTime();
    // Timers store absolute times on the chosen clock: 1.5 seconds begun at 10.0 falls due at
    // 11.5.
    _id = _scheduler->AddTimer(_kind, now + _duration.count(), waiter);
    _cancel = _token.Register([this, waiter] {
        _scheduler->RemoveTimer(_kind, std::exchange(_id, 0));
        _canceled = true;
        detail::Resume(waiter.root, waiter.handle);
    });
}

void Delay::await_resume() {
    _id = 0;
    _cancel.Unsubscribe();
    if (_canceled || _token.IsCancellationRequested()) throw Canceled();
}

}  // namespace engine

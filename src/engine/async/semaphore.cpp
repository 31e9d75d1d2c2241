#include "engine/async/semaphore.h"

#include "engine/async/frame_teardown.h"
#include "engine/async/scheduler.h"

namespace engine {
namespace {

// A slot let go while frames are being destroyed is handed on at the start of the next frame,
// not in the middle of the teardown, where the waiter it resumed could reach objects that are
// half destroyed. Meanwhile the slot counts as free and the waiters keep their places.
template <typename Gate>
void LetGo(const std::shared_ptr<Gate>& gate) {
    Scheduler* scheduler = Scheduler::Current();
    if (gate->waiters.empty() || !detail::InFrameTeardown() || !scheduler) {
        gate->Release();
        return;
    }
    ++gate->free;
    scheduler->Post([weak = std::weak_ptr(gate)] {
        auto gate = weak.lock();
        if (!gate || gate->free <= 0 || gate->waiters.empty()) return;
        --gate->free;
        gate->Release();
    });
}

}  // namespace

void SemaphoreLease::Release() {
    if (auto gate = _gate.lock()) LetGo(gate);
    _gate.reset();
}

void SemaphoreLease::Gate::Release() {
    // The slot passes straight to the longest waiter, so nobody can overtake the queue.
    if (waiters.empty()) {
        ++free;
        return;
    }
    SemaphoreWaiter next = waiters.front();
    waiters.pop_front();
    *next.queued = false;
    *next.granted = true;
    detail::Resume(next.root, next.handle);
}

AsyncSemaphore::AsyncSemaphore(int slots) : _gate(std::make_shared<SemaphoreLease::Gate>()) {
    _gate->free = slots;
}

AsyncSemaphore::~AsyncSemaphore() = default;

int AsyncSemaphore::CurrentCount() const {
    return _gate->free;
}

AsyncSemaphore::Awaiter AsyncSemaphore::Acquire(CancellationToken token) {
    return Awaiter(_gate, std::move(token));
}

SemaphoreLease AsyncSemaphore::TryAcquire() {
    if (_gate->free <= 0) return {};
    --_gate->free;
    return SemaphoreLease(_gate);
}

AsyncSemaphore::Awaiter::Awaiter(std::shared_ptr<SemaphoreLease::Gate> gate,
                                 CancellationToken token)
    : _gate(std::move(gate)), _token(std::move(token)) {}

AsyncSemaphore::Awaiter::~Awaiter() {
    if (_queued) _gate->waiters.erase(_entry);
    // A slot handed over to a task that was destroyed before it resumed goes on to the next.
    if (_granted) LetGo(_gate);
}

bool AsyncSemaphore::Awaiter::await_ready() {
    if (_token.IsCancellationRequested()) return true;
    if (_gate->free > 0 && _gate->waiters.empty()) {
        --_gate->free;
        _granted = true;
        return true;
    }
    return false;
}

void AsyncSemaphore::Awaiter::Enqueue(detail::TaskRoot* root, std::coroutine_handle<> handle) {
    _entry = _gate->waiters.insert(_gate->waiters.end(), {root, handle, &_granted, &_queued});
    _queued = true;
    _cancel = _token.Register([this, root, handle] {
        if (!_queued) return;
        _gate->waiters.erase(_entry);
        _queued = false;
        detail::Resume(root, handle);
    });
}

SemaphoreLease AsyncSemaphore::Awaiter::await_resume() {
    _cancel.Unsubscribe();
    if (!_granted) return {};  // cancelled: no slot taken
    _granted = false;
    return SemaphoreLease(_gate);
}

}  // namespace engine

#pragma once

// A first-come gate of a few slots (one by default): the one-at-a-time lock of storage, the view
// managers and the downloads. Acquire answers a lease that frees the slot when it goes. A wait
// cancelled by its token completes without a slot: its lease holds nothing.

#include <list>
#include <memory>

#include "engine/async/task.h"

namespace engine {

class AsyncSemaphore;

class [[nodiscard]] SemaphoreLease {
public:
    SemaphoreLease() = default;
    SemaphoreLease(SemaphoreLease&& other) noexcept : _gate(std::exchange(other._gate, {})) {}
    SemaphoreLease& operator=(SemaphoreLease&& other) noexcept {
        if (this != &other) {
            Release();
            _gate = std::exchange(other._gate, {});
        }
        return *this;
    }
    ~SemaphoreLease() { Release(); }
    bool HoldsSlot() const { return !_gate.expired(); }
    void Release();

private:
    friend class AsyncSemaphore;
    struct Gate;
    explicit SemaphoreLease(std::weak_ptr<Gate> gate) : _gate(std::move(gate)) {}
    std::weak_ptr<Gate> _gate;
};

class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int slots = 1);
    ~AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    int CurrentCount() const;

    class Awaiter {
    public:
        Awaiter(std::shared_ptr<SemaphoreLease::Gate> gate, CancellationToken token);
        Awaiter(Awaiter&&) = delete;
        ~Awaiter();
        bool await_ready();
        template <detail::RootedPromise P>
        void await_suspend(std::coroutine_handle<P> handle) {
            Enqueue(handle.promise().root, handle);
        }
        SemaphoreLease await_resume();

    private:
        void Enqueue(detail::TaskRoot* root, std::coroutine_handle<> handle);
        std::shared_ptr<SemaphoreLease::Gate> _gate;
        CancellationToken _token;
        Subscription _cancel;
        bool _granted = false;
        bool _queued = false;
        std::list<struct SemaphoreWaiter>::iterator _entry;
    };

    Awaiter Acquire(CancellationToken token = {});
    // Takes a slot without waiting when one is free.
    SemaphoreLease TryAcquire();

private:
    std::shared_ptr<SemaphoreLease::Gate> _gate;
};

struct SemaphoreWaiter {
    detail::TaskRoot* root;
    std::coroutine_handle<> handle;
    bool* granted;
    bool* queued;
};

struct SemaphoreLease::Gate {
    int free = 1;
    std::list<SemaphoreWaiter> waiters;
    void Release();
};

}  // namespace engine

#pragma once

// Cancellation of waits. A CancellationSource cancels; its tokens are handed to waits, which
// then end by raising Canceled. Main thread only.

#include <exception>
#include <functional>
#include <memory>

#include "engine/async/event.h"

namespace engine {

// Raised out of a wait whose token was cancelled, or whose owner went away while it was being
// started. A task that ends with it is not reported as a failure.
class Canceled : public std::exception {
public:
    const char* what() const noexcept override { return "canceled"; }
};

bool IsCanceled(const std::exception_ptr& failure);

namespace detail {
struct CancellationState {
    bool canceled = false;
    Event<> onCancel;
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : _state(std::move(state)) {}

    bool IsCancellationRequested() const { return _state && _state->canceled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw Canceled();
    }

    // Calls the action when the token is cancelled; at once when it already is (and answers an
    // empty subscription then).
    Subscription Register(std::function<void()> action) const;

    static CancellationToken None() { return {}; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->canceled; }

    // Cancels once; later calls do nothing. Waits that hold the token resume at once.
    void Cancel();

    // A source cancelled when any of the given tokens is.
    static CancellationSource Linked(const CancellationToken& a, const CancellationToken& b);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::shared_ptr<Subscriptions> _links;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>

namespace hm {

// A release handle that runs one action when it is disposed: the slot of a one-at-a-time gate,
// the input blocker of a popup animation. Dispose() runs the action at every call, as callers
// that dispose twice expect; a handle that goes out of scope without having been disposed runs
// it once then, so a scope that ends by an exception or by its task being stopped still releases.
class DisposableSource {
public:
    DisposableSource() = default;
    explicit DisposableSource(std::function<void()> disposeAction)
        : _disposeAction(std::move(disposeAction)) {}
    DisposableSource(DisposableSource&& other) noexcept
        : _disposeAction(std::exchange(other._disposeAction, {})),
          _disposed(std::exchange(other._disposed, true)) {}
    DisposableSource& operator=(DisposableSource&& other) noexcept {
        if (this != &other) {
            Finish();
            _disposeAction = std::exchange(other._disposeAction, {});
            _disposed = std::exchange(other._disposed, true);
        }
        return *this;
    }
    DisposableSource(const DisposableSource&) = delete;
    DisposableSource& operator=(const DisposableSource&) = delete;
    ~DisposableSource() { Finish(); }

    void Dispose() {
        _disposed = true;
        if (_disposeAction) _disposeAction();
    }

private:
    void Finish() {
        if (!_disposed) Dispose();
    }

    std::function<void()> _disposeAction;
    bool _disposed = false;
};

}  // namespace hm

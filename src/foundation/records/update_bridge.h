#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace hm {

// An edit scope over a repository's live record: change fields through Data(), then end the
// scope (Dispose, or leaving the block), which commits the record: saves it and raises the
// repository's Changed. Data() is the live record itself, so edits are visible at once; only
// the commit is deferred. A newer scope on the same repository cancels this one, whose end
// then commits nothing.
template <typename T>
class UpdateBridge {
public:
    struct State {
        T* data = nullptr;
        std::function<void(T&)> disposeAction;
    };

    UpdateBridge(T& data, std::function<void(T&)> disposeAction)
        : _state(std::make_shared<State>(State{&data, std::move(disposeAction)})) {}
    UpdateBridge(UpdateBridge&&) noexcept = default;
    UpdateBridge& operator=(UpdateBridge&& other) noexcept {
        if (this != &other) {
            Dispose();
            _state = std::move(other._state);
        }
        return *this;
    }
    UpdateBridge(const UpdateBridge&) = delete;
    UpdateBridge& operator=(const UpdateBridge&) = delete;
    ~UpdateBridge() { Dispose(); }

    T& Data() const { return *_state->data; }
    T* operator->() const { return _state->data; }

    // Commits once; later calls do nothing.
    void Dispose() {
        if (!_state || !_state->disposeAction) return;
        auto action = std::exchange(_state->disposeAction, {});
        action(*_state->data);
    }

    // The edits made stay in the live record and reach the file with the next commit.
    void Cancel() {
        if (_state) _state->disposeAction = nullptr;
    }

    bool IsOpen() const { return _state && _state->disposeAction; }

    // For the repository, which cancels the scope when a newer one opens or a commit lands.
    std::weak_ptr<State> Handle() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

}  // namespace hm

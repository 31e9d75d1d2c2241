/*
 * Carries out a cancellation by marking the shared state and raising its event, which runs the
 * actions registered through tokens. Linked builds a source on the same mechanism, fed by two
 * other tokens.
 */
#include "engine/async/cancellation.h"

namespace engine {

bool IsCanceled(const std::exception_ptr& failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const Canceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

Subscription CancellationToken::Register(std::function<void()> action) const {
    if (!_state) return {};
    if (_state->canceled) {
        action();
        return {};
    }
    return _state->onCancel.Subscribe([action = std::move(action)] { action(); });
}

void CancellationSource::Cancel() {
    if (_state->canceled) return;
    // Set before the raise, so an action that calls Cancel again returns early.
    _state->canceled = true;
    // Keeps the state alive should a resumed task destroy this source.
    auto state = _state;
    state->onCancel.Raise();
    state->onCancel.Clear();
}

CancellationSource CancellationSource::Linked(const CancellationToken& a,
                                              const CancellationToken& b) {
    CancellationSource linked;
    linked._links = std::make_shared<Subscriptions>();
    // Weak, so the parent tokens' listeners don't keep the linked state alive.
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    auto cancel = [weak] {
        if (auto state = weak.lock()) {
            CancellationSource source;
            source._state = state;
            source.Cancel();
        }
    };
    *linked._links += a.Register(cancel);
    *linked._links += b.Register(cancel);
    return linked;
}

}  // namespace engine

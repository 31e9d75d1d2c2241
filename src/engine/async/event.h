#pragma once

// Event<Args...> is the multicast notification every layer uses to report what happened.
// Listeners hold a Subscription; dropping it ends the subscription, so a listener's
// subscriptions end with it. During a raise, listeners may subscribe, unsubscribe, or destroy
// the event itself: listeners added during a raise are first called by the next one, and a
// listener removed during a raise is not called if its turn has not come yet.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
    bool alive = true;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (_slot) _slot->alive = false;
        _slot.reset();
    }
    bool Active() const { return _slot && _slot->alive; }

private:
    std::shared_ptr<detail::SlotBase> _slot;
};

// Holds the subscriptions of one owner; they end together when it is cleared or destroyed.
class Subscriptions {
public:
    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _items.clear(); }

private:
    std::vector<Subscription> _items;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy of an object does not copy who listens to it: the copied event starts empty.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _state->slots.push_back(slot);
        return Subscription(std::move(slot));
    }

    void Raise(const Args&... args) {
        // Both copies keep alive what a listener may destroy while it runs.
        std::shared_ptr<State> state = _state;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        ++state->raising;
        for (const auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
        if (--state->raising == 0) state->Compact();
    }

    void operator()(const Args&... args) { Raise(args...); }

    bool HasListeners() const {
        for (const auto& slot : _state->slots)
            if (slot->alive) return true;
        return false;
    }

    // Ends every subscription at once, as destroying the sender does.
    void Clear() {
        for (const auto& slot : _state->slots) slot->alive = false;
        if (_state->raising == 0) _state->Compact();
    }

private:
    struct Slot : detail::SlotBase {
        Handler handler;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
        void Compact() {
            std::erase_if(slots, [](const auto& slot) { return !slot->alive; });
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();

public:
    ~Event() {
        // Subscriptions that outlive the sender read as inactive.
        for (const auto& slot : _state->slots) slot->alive = false;
    }
};

}  // namespace engine

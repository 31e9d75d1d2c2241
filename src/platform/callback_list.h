#pragma once

// CallbackList is the multicast that outside services raise: they may call back on any thread,
// so subscribing, unsubscribing and raising are guarded by a lock. A listener is called outside
// the lock and is never called once its token has been dropped and the drop has returned.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace hm {

template <typename... Args>
class CallbackList {
    struct Slot {
        std::function<void(Args...)> handler;
        std::recursive_mutex calling;  // held while the handler runs, so a drop waits for it
        bool alive = true;
    };

public:
    // Dropping the token ends the subscription.
    class Token {
    public:
        Token() = default;
        explicit Token(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}
        Token(Token&&) noexcept = default;
        Token& operator=(Token&& other) noexcept {
            if (this != &other) {
                Reset();
                _slot = std::move(other._slot);
            }
            return *this;
        }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Reset(); }
        void Reset() {
            if (!_slot) return;
            std::shared_ptr<Slot> slot = std::move(_slot);  // outlives the lock below
            std::lock_guard lock(slot->calling);
            slot->alive = false;
        }

    private:
        std::shared_ptr<Slot> _slot;
    };

    [[nodiscard]] Token Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        std::lock_guard lock(_lock);
        std::erase_if(_slots, [](const std::weak_ptr<Slot>& each) { return each.expired(); });
        _slots.push_back(slot);
        return Token(slot);
    }

    void Raise(const Args&... args) {
        std::vector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(_lock);
            for (const auto& each : _slots)
                if (auto slot = each.lock()) snapshot.push_back(std::move(slot));
        }
        for (const auto& slot : snapshot) {
            std::lock_guard calling(slot->calling);
            if (slot->alive) slot->handler(args...);
        }
    }

    bool HasListeners() const {
        std::lock_guard lock(_lock);
        for (const auto& each : _slots)
            if (!each.expired()) return true;
        return false;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::weak_ptr<Slot>> _slots;
};

}  // namespace hm

#pragma once

// Object is the identity of a node or a component; Ref<T> is the checked handle that anything
// deferred holds to one: it reads as empty once its target is destroyed.
//
// Copying a subtree (templates, the copy of a finished board) copies its components with their
// copy constructors; every Ref copied during that copy is pointed afterwards at the copy of its
// target when the target was copied too, as a copied scene object would expect.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct Life {
    Object* target = nullptr;
    bool destroyed = false;
};

struct RefBase;
// Collects the Refs copied during one subtree copy, and what each original became.
struct CloneContext {
    struct Fixup {
        RefBase* ref;
        std::shared_ptr<Life> original;
    };
    std::vector<Fixup> fixups;
    std::vector<std::pair<Object*, Object*>> copies;  // original → copy
    static CloneContext*& Active();
    void Finish();
};

struct RefBase {
    std::weak_ptr<Life> life;
    RefBase() = default;
    explicit RefBase(std::weak_ptr<Life> l) : life(std::move(l)) {}
    RefBase(const RefBase& other) : life(other.life) {
        if (CloneContext* context = CloneContext::Active())
            context->fixups.push_back({this, other.life.lock()});
    }
    RefBase& operator=(const RefBase& other) = default;
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;
    Object* Target() const {
        auto alive = life.lock();
        return alive && !alive->destroyed ? alive->target : nullptr;
    }
};
}  // namespace detail

class Object {
public:
    Object() : _life(std::make_shared<detail::Life>()) { _life->target = this; }
    // A copy is a new object.
    Object(const Object&) : Object() {}
    // Assignment keeps this object's own identity and copies nothing, so it is safe on itself.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() {
        _life->destroyed = true;
        _life->target = nullptr;
    }

    // True from the moment destruction is asked for (it takes effect at the end of the frame).
    bool IsDestroyed() const { return _life->destroyed; }
    const std::shared_ptr<detail::Life>& Life() const { return _life; }

protected:
    void MarkDestroyed() { _life->destroyed = true; }

private:
    std::shared_ptr<detail::Life> _life;
};

template <typename T>
class Ref : private detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : RefBase(target ? std::weak_ptr<detail::Life>(Life(target))
                         : std::weak_ptr<detail::Life>()) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other.Base()) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const RefBase& Base() const { return *this; }

private:
    static std::shared_ptr<detail::Life> Life(T* target) {
        return static_cast<const Object*>(target)->Life();
    }
};

}  // namespace engine

#pragma once

// Task<T> is the awaitable operation that game code is written in. A task does nothing until it
// is awaited or started on a TaskScope; then it runs at once up to its first real wait.
//
// Ownership: every started task belongs to a TaskScope (a component's, a controller's, the
// application's). When the scope goes, its suspended tasks are destroyed without ever being
// resumed, which destroys the whole chain of tasks they await and unregisters their waits. A task
// that is running at that moment is destroyed as soon as it next suspends, never under itself.
//
// Coroutine parameters are copied into the frame, so take them by value; a capturing lambda must
// not be a coroutine (its captures die before the frame does).

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/cancellation.h"

namespace engine {

class TaskScope;
template <typename T = void>
class Task;

namespace detail {

// One started task with everything it awaits.
struct TaskRoot : std::enable_shared_from_this<TaskRoot> {
    std::coroutine_handle<> top;
    TaskScope* scope = nullptr;
    std::list<std::shared_ptr<TaskRoot>>::iterator entry;
    int running = 0;
    bool stopped = false;
    bool finished = false;
    std::exception_ptr failure;
    std::string name;
};

// Resumes a suspended coroutine of the root, then destroys the root if it finished or was
// stopped meanwhile. Every wait resumes through here.
void Resume(TaskRoot* root, std::coroutine_handle<> handle);

// Ends a root that is not running: destroys its frames and leaves its scope.
void Settle(TaskRoot* root);

void ReportFailure(const TaskRoot& root);

struct PromiseBase {
    TaskRoot* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr failure;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            PromiseBase& promise = handle.promise();
            if (promise.continuation) return promise.continuation;
            // The top of a started chain: the resumer settles it once the stack unwinds.
            promise.root->finished = true;
            promise.root->failure = promise.failure;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <typename P>
concept RootedPromise = std::is_base_of_v<PromiseBase, P>;

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T Take() {
        if (failure) std::rethrow_exception(failure);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() {
        if (failure) std::rethrow_exception(failure);
    }
};

// Answers the root of the awaiting task without suspending it.
struct ThisRoot {
    TaskRoot* root = nullptr;
    bool await_ready() noexcept { return false; }
    template <RootedPromise P>
    bool await_suspend(std::coroutine_handle<P> handle) noexcept {
        root = handle.promise().root;
        return false;
    }
    TaskRoot* await_resume() noexcept { return root; }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }

    bool await_ready() const noexcept { return false; }
    template <detail::RootedPromise P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        _handle.promise().root = awaiting.promise().root;
        _handle.promise().continuation = awaiting;
        return _handle;  // runs the awaited task without growing the stack
    }
    T await_resume() { return _handle.promise().Take(); }

    // For TaskScope: hands the frame over.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// A checked handle to a started task: reads as not running once the task has ended, been
// stopped, or lost its scope.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskRoot> root) : _root(std::move(root)) {}

    bool IsRunning() const;
    // Destroys the task's frames now, or at its next suspension when it is running.
    void Stop();

private:
    std::weak_ptr<detail::TaskRoot> _root;
};

// Stops its task when it goes; for tasks that belong to one object's lifetime within a scope.
class ScopedTask {
public:
    ScopedTask() = default;
    explicit ScopedTask(TaskHandle handle) : _handle(std::move(handle)) {}
    ScopedTask(ScopedTask&&) noexcept = default;
    ScopedTask& operator=(ScopedTask&& other) noexcept {
        if (this != &other) {
            _handle.Stop();
            _handle = std::move(other._handle);
        }
        return *this;
    }
    ~ScopedTask() { _handle.Stop(); }
    bool IsRunning() const { return _handle.IsRunning(); }
    void Stop() { _handle.Stop(); }

private:
    TaskHandle _handle;
};

// The owner of started tasks. Destroying it (or calling StopAll) destroys every task it owns.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { StopAll(); }

    // Runs the task at once up to its first wait; it goes on under this scope. A failure it ends
    // with is logged (a cancellation is not), since nobody awaits it.
    template <typename T>
    TaskHandle Start(Task<T> task, std::string name = {}) {
        auto handle = task.Release();
        if (!handle) return {};
        return StartFrame(handle, &handle.promise(), std::move(name));
    }

    void StopAll();
    std::size_t Count() const { return _roots.size(); }

private:
    friend void detail::Settle(detail::TaskRoot*);
    TaskHandle StartFrame(std::coroutine_handle<> frame, detail::PromiseBase* promise,
                          std::string name);

    std::list<std::shared_ptr<detail::TaskRoot>> _roots;
};

// Fire-and-forget on the scope of the awaiting task: `co_await Spawn(Other())` starts Other
// beside the caller, owned by the same scope. Answers its handle.
template <typename T>
struct Spawn {
    Task<T> task;
    std::string name;
    TaskHandle handle;
    bool await_ready() noexcept { return false; }
    template <detail::RootedPromise P>
    bool await_suspend(std::coroutine_handle<P> awaiting);
    TaskHandle await_resume() { return std::move(handle); }
};
template <typename T>
Spawn(Task<T>) -> Spawn<T>;
template <typename T>
Spawn(Task<T>, std::string) -> Spawn<T>;

// The scope of the awaiting task, for starting siblings. Answers null when the scope is gone.
inline detail::ThisRoot CurrentRoot() {
    return {};
}

template <typename T>
template <detail::RootedPromise P>
bool Spawn<T>::await_suspend(std::coroutine_handle<P> awaiting) {
    detail::TaskRoot* root = awaiting.promise().root;
    if (root && root->scope) handle = root->scope->Start(std::move(task), std::move(name));
    return false;
}

}  // namespace engine

/*
 * Runs started tasks. StartFrame wraps a frame in a shared root, lists it in its scope and resumes
 * it. Resume counts how deeply a root is running, and Settle destroys a finished or stopped chain
 * only when that count is back at zero, so no frame is destroyed under its own code.
 */
#include "engine/async/task.h"

#include "engine/async/frame_teardown.h"
#include "engine/log/log.h"

namespace engine {
namespace detail {

namespace {
thread_local int teardowns = 0;
}  // namespace

bool InFrameTeardown() {
    return teardowns > 0;
}
FrameTeardown::FrameTeardown() {
    ++teardowns;
}
FrameTeardown::~FrameTeardown() {
    --teardowns;
}

void ReportFailure(const TaskRoot& root) {
    if (!root.failure || IsCanceled(root.failure)) return;
    std::string what;
    try {
        std::rethrow_exception(root.failure);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "unknown failure";
    }
    Log::Error("Unobserved task failure{}{}: {}", root.name.empty() ? "" : " in ", root.name, what);
}

void Settle(TaskRoot* root) {
    if (root->running > 0 || !(root->finished || root->stopped)) return;
    // Erasing the scope's entry below may drop the last other reference, so this one keeps the
    // root alive to the end.
    std::shared_ptr<TaskRoot> keep = root->shared_from_this();
    if (root->finished) ReportFailure(*root);
    // Top is emptied before the destroy, so a destructor in the frame that stops this same task
    // finds nothing to destroy twice.
    if (auto top = std::exchange(root->top, {})) {
        FrameTeardown teardown;
        top.destroy();
    }
    if (TaskScope* scope = std::exchange(root->scope, nullptr)) scope->_roots.erase(root->entry);
}

void Resume(TaskRoot* root, std::coroutine_handle<> handle) {
    std::shared_ptr<TaskRoot> keep = root->shared_from_this();
    if (!root->top) return;  // already destroyed
    // A count, not a flag: if a run resumes its own root again, the inner Settle still sees 1 and
    // leaves the frames alone.
    ++root->running;
    handle.resume();
    --root->running;
    Settle(root);
}

}  // namespace detail

bool TaskHandle::IsRunning() const {
    auto root = _root.lock();
    return root && root->top && !root->finished && !root->stopped;
}

void TaskHandle::Stop() {
    auto root = _root.lock();
    if (!root) return;
    root->stopped = true;
    detail::Settle(root.get());
}

TaskHandle TaskScope::StartFrame(std::coroutine_handle<> frame, detail::PromiseBase* promise,
                                 std::string name) {
    auto root = std::make_shared<detail::TaskRoot>();
    root->top = frame;
    root->scope = this;
    root->name = std::move(name);
    _roots.push_back(root);
    root->entry = std::prev(_roots.end());
    // Must be set before the first resume, because awaits inside the frame read the root from the
    // promise.
    promise->root = root.get();
    TaskHandle handle(root);
    detail::Resume(root.get(), frame);
    return handle;
}

void TaskScope::StopAll() {
    // Destroying one frame may stop or start others, so take one root at a time.
    while (!_roots.empty()) {
        std::shared_ptr<detail::TaskRoot> root = _roots.front();
        _roots.pop_front();
        root->scope = nullptr;
        root->stopped = true;
        // A running root keeps its frames here; with stopped set, the Resume further up the stack
        // settles it.
        if (root->running == 0) {
            if (auto top = std::exchange(root->top, {})) {
                detail::FrameTeardown teardown;
                top.destroy();
            }
        }
    }
}

}  // namespace engine

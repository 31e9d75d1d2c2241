#pragma once

// Whether coroutine frames are being destroyed on this thread: a task stopped, or an owner that
// went with its suspended tasks. Code that their destructors run (a lease let go) must not
// resume other tasks then, since those may reach what the same teardown is destroying.

namespace engine::detail {

bool InFrameTeardown();

// Marks a teardown for its scope.
class FrameTeardown {
public:
    FrameTeardown();
    ~FrameTeardown();
    FrameTeardown(const FrameTeardown&) = delete;
    FrameTeardown& operator=(const FrameTeardown&) = delete;
};

}  // namespace engine::detail

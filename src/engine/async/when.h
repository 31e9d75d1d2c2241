#pragma once

// Awaiting several tasks at once. The tasks run side by side on the scope of the awaiting task.
// WhenAll answers once every task has ended (the first failure, if any, is raised then).
// WhenAny answers the index of the first task to end, and stops the others. Destroying the
// awaiting task stops them all.

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/task.h"

namespace engine {

namespace detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <typename T>
struct JoinState {
    std::vector<std::optional<Stored<T>>> results;
    std::exception_ptr failure;
    std::size_t left = 0;
    std::optional<std::size_t> first;
    Completion<> done;
};

template <typename T>
Task<> JoinBranch(Task<T> task, std::shared_ptr<JoinState<T>> state, std::size_t index, bool any) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->results[index].emplace();
        } else {
            state->results[index].emplace(co_await std::move(task));
        }
    } catch (...) {
        if (!state->failure) state->failure = std::current_exception();
    }
    if (!state->first) state->first = index;
    if (--state->left == 0 || any) state->done.TrySetResult();
}

template <typename T>
Task<std::shared_ptr<JoinState<T>>> Join(std::vector<Task<T>> tasks, bool any) {
    TaskRoot* root = co_await CurrentRoot();
    if (!root || !root->scope) throw Canceled();
    auto state = std::make_shared<JoinState<T>>();
    state->results.resize(tasks.size());
    state->left = tasks.size();
    if (tasks.empty()) co_return state;
    std::vector<ScopedTask> branches;
    branches.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        branches.emplace_back(root->scope->Start(JoinBranch(std::move(tasks[i]), state, i, any)));
        if (any && state->done.IsDone()) break;
    }
    co_await state->done;
    co_return state;  // the branches still running stop here
}

}  // namespace detail

template <typename T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(
    std::vector<Task<T>> tasks) {
    auto state = co_await detail::Join(std::move(tasks), false);
    if (state->failure) std::rethrow_exception(state->failure);
    if constexpr (!std::is_void_v<T>) {
        std::vector<T> values;
        values.reserve(state->results.size());
        for (auto& result : state->results) values.push_back(std::move(*result));
        co_return values;
    }
}

template <typename... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    co_await WhenAll(std::move(tasks));
}

// The index of the task that ended first; its failure, if it failed, is raised.
template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = co_await detail::Join(std::move(tasks), true);
    if (state->failure) std::rethrow_exception(state->failure);
    co_return *state->first;
}

template <typename... Tasks>
Task<std::size_t> WhenAny(Task<> first, Tasks... rest) {
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    co_return co_await WhenAny(std::move(tasks));
}

}  // namespace engine

/*
 * Gives record and settings tests control over time and background work. Nothing moves on by
 * itself: Step() and Play() advance the host clock and run frames, and Await() steps until a task
 * has finished. Log lines are gathered behind a lock, because workers can log while the test
 * reads.
 */
#pragma once

// A running application on a real temporary data folder, with the log captured, for the tests
// of records and settings. Restart() ends the application, which finishes its pending saves,
// and starts a new one on the same folder.

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "engine/host/headless/headless_host.h"
#include "engine/io/temporary_folder.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(_logLock);
            _log.push_back(std::string(engine::LevelName(level)) + ": " + std::string(text));
        });
        Start();
    }
    // The log members are declared last and so would be destroyed before the runtime. Stopping
    // here, with the sink still set, lets the final messages land in a live log.
    ~RecordsTest() override {
        Stop();
        engine::Log::SetSink({});
    }

    void Start(int workers = 2) {
        // Call Stop() first when an application is running: make_unique would build the new one
        // before the assignment ended the old.
        runtime = std::make_unique<engine::Runtime>(
            host, engine::RuntimeOptions{.dataFolder = folder.Path(), .workerThreads = workers});
    }
    void Stop() {
        // Tasks still in the scope are dropped while their runtime exists. The empty new scope
        // makes Await() usable after the next Start().
        scope.reset();
        runtime.reset();
        scope = std::make_unique<engine::TaskScope>();
    }
    void Restart(int workers = 2) {
        Stop();
        Start(workers);
    }

    // One frame after the workers have finished what they were given.
    void Step() {
        // Draining first means that finished background work is ready for this very frame.
        runtime->GetScheduler().DrainWorkers();
        host.Advance(std::chrono::milliseconds(10));
        runtime->Frame();
    }

    // Frames of the given length until `span` of host time has passed.
    void Play(std::chrono::milliseconds span,
              std::chrono::milliseconds frame = std::chrono::milliseconds(100)) {
        // Whole frames only, so the time is rounded up: a span of 250 ms with 100 ms frames plays
        // 300 ms. The frame length must be above zero or the loop never ends. Workers are not
        // waited for, unlike in Step().
        for (auto played = std::chrono::milliseconds(0); played < span; played += frame) {
            host.Advance(frame);
            runtime->Frame();
        }
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        // An optional, so that T needs no default constructor.
        std::optional<T> result;
        bool done = false;
        scope->Start(Capture(std::move(task), &result, &done));
        // At most 200 steps of 10 ms, so a task has 2 s of host time to finish.
        for (int i = 0; i < 200 && !done; ++i) Step();
        EXPECT_TRUE(done) << "the task did not finish";
        // There is no value to return here, so the test is ended by an exception; the version
        // without a result only records the failure.
        if (!result) throw std::runtime_error("no result");
        return std::move(*result);
    }
    void Await(engine::Task<> task) {
        bool done = false;
        scope->Start(CaptureDone(std::move(task), &done));
        for (int i = 0; i < 200 && !done; ++i) Step();
        EXPECT_TRUE(done) << "the task did not finish";
    }

    void ClearLog() {
        std::lock_guard guard(_logLock);
        _log.clear();
    }
    std::vector<std::string> Log() {
        std::lock_guard guard(_logLock);
        // Returns a copy, so callers can go through it without holding the lock.
        return _log;
    }
    // Lines are stored as level name, colon, space and text, so the prefix has to begin with the
    // level name.
    int LogCount(std::string_view start) {
        int count = 0;
        for (const auto& line : Log())
            if (line.starts_with(start)) ++count;
        return count;
    }

    engine::TemporaryFolder folder;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::TaskScope> scope = std::make_unique<engine::TaskScope>();

private:
    template <typename T>
    static engine::Task<> Capture(engine::Task<T> task, std::optional<T>* result, bool* done) {
        result->emplace(co_await std::move(task));
        *done = true;
    }
    static engine::Task<> CaptureDone(engine::Task<> task, bool* done) {
        co_await std::move(task);
        *done = true;
    }

    std::mutex _logLock;
    std::vector<std::string> _log;
};

}  // namespace hm

/*
 * Hands each line to the installed sink, or to stderr when there is none. One mutex guards the
 * sink, which SetSink swaps and Write copies.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Created on first use, so logging also works while other files' static objects are still being
// set up.
std::mutex& SinkLock() {
    static std::mutex lock;
    return lock;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard guard(SinkLock());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard guard(SinkLock());
        // The copy stays callable if another thread swaps the sink meanwhile, so the old sink may
        // still be running after SetSink returns.
        sink = CurrentSink();
    }
    // Called outside the lock, so a sink may log or replace itself.
    if (sink) {
        sink(level, text);
        return;
    }
    std::string_view name = LevelName(level);
    // The lengths are passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace engine

/*
 * Checks that a sink gets the level and the finished text, and may log in turn.
 */
#include "engine/log/log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, SinkReceivesFormattedLinesAndMayLogItself) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        lines.push_back(fmt::format("{}:{}", LevelName(level), text));
        // Logs for the first line only; otherwise the sink would call itself without end.
        if (lines.size() == 1) Log::Info("nested");
    });
    Log::Warning("[Storage] Load data error: {}", 42);
    Log::SetSink({});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"warning:[Storage] Load data error: 42", "info:nested"}));
}

}  // namespace
}  // namespace engine

#pragma once

// What every fuzz target shares: the input as bytes or text, a quiet log (a line per refused
// input would slow a run a hundredfold), and a check that stops the run on a broken promise, so
// that libFuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/io/bytes.h"
#include "engine/log/log.h"

namespace fuzz {

inline engine::ByteView Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))

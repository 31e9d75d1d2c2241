#pragma once

// A silent sound file for tests that need clips: a mono 8-bit RIFF WAVE at 1000 samples a
// second, so its length in bytes is its length in milliseconds and the simulated device times
// it exactly.

#include <cstdint>
#include <cstring>

#include "engine/io/bytes.h"

namespace engine {

inline Bytes SilentWave(double seconds) {
    auto dataSize = static_cast<std::uint32_t>(seconds * 1000);
    Bytes bytes(44 + dataSize, 0);
    auto put = [&](std::size_t at, const void* what, std::size_t size) {
        std::memcpy(bytes.data() + at, what, size);
    };
    auto put32 = [&](std::size_t at, std::uint32_t value) { put(at, &value, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t value) { put(at, &value, 2); };
    put(0, "RIFF", 4);
    put32(4, 36 + dataSize);
    put(8, "WAVE", 4);
    put(12, "fmt ", 4);
    put32(16, 16);
    put16(20, 1);     // PCM
    put16(22, 1);     // mono
    put32(24, 1000);  // samples a second
    put32(28, 1000);  // bytes a second
    put16(32, 1);     // block
    put16(34, 8);     // bits
    put(36, "data", 4);
    put32(40, dataSize);
    return bytes;
}

}  // namespace engine

#pragma once

// What the kernel knows of this process: resident memory now and at its peak, CPU time used,
// and a monotonic clock that two processes share, so a parent can time a child's start.

#include <chrono>
#include <cstdint>

namespace bench {

struct Memory {
    double residentMb = 0;
    double peakMb = 0;  // the high-water mark of resident memory since the process began
};
Memory ReadMemory();

// User and system time of every thread of the process.
std::chrono::duration<double> CpuTime();

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process of the machine.
std::int64_t MonotonicNs();

}  // namespace bench

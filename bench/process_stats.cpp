/*
 * Reads its figures straight from the operating system on each call: memory from the text of
 * /proc/self/status, CPU time from getrusage and the clock from clock_gettime. The functions share
 * no state.
 */
#include "process_stats.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace bench {

Memory ReadMemory() {
    Memory memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // Lines with another label match neither pattern and change nothing. A line "VmRSS: 2560
        // kB" gives 2.5.
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) memory.residentMb = kb / 1024.0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) memory.peakMb = kb / 1024.0;
    }
    std::fclose(status);
    return memory;
}

std::chrono::duration<double> CpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return std::chrono::duration<double>(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace bench

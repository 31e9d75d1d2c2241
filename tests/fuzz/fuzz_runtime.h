#pragma once

// A running application for the fuzz targets whose code asks for one (the facades keep their
// state in it): the headless host on a fresh data folder, made once and kept for the process,
// since libFuzzer exits without unwinding.

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/host/headless/headless_host.h"
#include "engine/runtime/runtime.h"

namespace fuzz {

inline engine::Runtime& Runtime() {
    static engine::Runtime* runtime = [] {
        auto folder = std::filesystem::temp_directory_path() /
                      ("harrowmere-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        auto* host = new engine::HeadlessHost();
        return new engine::Runtime(*host, {.dataFolder = folder, .workerThreads = 1});
    }();
    return *runtime;
}

}  // namespace fuzz

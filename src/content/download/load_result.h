#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/io/bytes.h"

namespace hm {

// How a content download ended. The numbers are kept as they are stored and reported.
enum class LoadResult : std::int32_t {
    Canceled = 0,
    Success = 1,
    ConnectionLost = 2,
    ServerUnavailable = 3,
    ContentIssue = 4,
    NoFreeSpace = 5,
};

std::string_view LoadResultName(LoadResult result);

// A download into memory: the bytes only on Success.
struct LoadedBytes {
    LoadResult result = LoadResult::Canceled;
    std::optional<engine::Bytes> bytes;
};

}  // namespace hm

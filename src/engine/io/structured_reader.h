#pragma once

// The one reader of JSON text and CBOR bytes from outside the program: files, downloads,
// records, preferences. nlohmann's own CBOR reader recurses once per nesting level, so a few
// kilobytes of nested arrays would overflow the stack; this reader stops at a depth bound before
// building anything, bounds the input's size and refuses strings that are not UTF-8.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/result.h"
#include "engine/io/bytes.h"

namespace engine {

// Input past these bounds is refused before it is read. The depth counts arrays and objects.
struct ReadLimits {
    std::size_t maxBytes = 8u << 20;
    int maxDepth = 64;
};

Result<nlohmann::json> ReadJson(std::string_view text, ReadLimits limits = {});
Result<nlohmann::json> ReadCbor(ByteView bytes, ReadLimits limits = {});

}  // namespace engine

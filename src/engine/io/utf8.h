#pragma once

// Checks that text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates and nothing past U+10FFFF. Text from files and the network is checked before the
// game keeps it, since the JSON writer refuses anything else.

#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);

}  // namespace engine

#pragma once

// Reads the text a Text shows into characters with their styles. Rich text knows <b>,
// <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> (canvas units), <link="id"> and their closing
// tags. Anything that is not one of these, well formed and properly closed, is shown as it
// stands, so broken markup reads as plain text. Bytes that are not UTF-8 show as U+FFFD.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct StyledCharacter {
    char32_t codepoint = 0;
    bool bold = false;
    std::optional<Color32> color;
    std::optional<float> size;
    int link = -1;  // index into MarkedText::links
};

struct MarkedText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;  // ids, in order of appearance
};

MarkedText ParseMarkup(std::string_view text, bool richText);

// Decodes UTF-8, each malformed sequence giving one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine

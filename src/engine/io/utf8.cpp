/*
 * Decodes the text one sequence at a time: the lead byte gives the length and the top bits, each
 * continuation byte adds six more, and the finished code point is then checked.
 */
#include "engine/io/utf8.h"

#include <cstdint>

namespace engine {

bool IsValidUtf8(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
    size_t i = 0;
    while (i < text.size()) {
        std::uint8_t lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        std::uint32_t code;
        // C0 and C1 are left out because they could only begin overlong forms, so the overlong
        // test below needs just lengths 3 and 4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Must precede the loop, which would otherwise read past the end of a cut-off sequence.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // For example, E0 80 AF decodes to 0x2F, which is below 0x800 and so refused.
        bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

}  // namespace engine

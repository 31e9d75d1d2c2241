#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace hm {

// Case-blind search in text. The game's texts for this are ASCII names and keys, so both forms
// fold ASCII letters only, the same on every device.
struct StringExtension {
    static bool ContainsAnyCaseInvariant(std::string_view haystack, std::string_view needle) {
        auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                 [](char a, char b) { return Fold(a) == Fold(b); });
        return needle.empty() || found != haystack.end();
    }
    static bool ContainsAnyCase(std::string_view haystack, std::string_view needle) {
        return ContainsAnyCaseInvariant(haystack, needle);
    }

private:
    static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

// Joins a log line's header and message; the colour is for consoles that show it and is not
// part of the text.
struct ColorString {
    template <typename Color>
    static std::string Paint(const Color& /*color*/, std::string_view header,
                             std::string_view message) {
        return std::string(header) + " : " + std::string(message);
    }
};

}  // namespace hm

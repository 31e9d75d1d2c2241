/*
 * Turns UTF-8 source into a flat list of styled characters, with the link ids beside it.
 * ParseMarkup decodes the bytes first, so its positions count code points, not bytes. One pass
 * over the decoded text hands candidate tag bodies to ReadTag and pairs closing tags with opening
 * ones; a second walks the same text, skips the paired tags and puts the styles in force on what
 * is left. Unknown, ill-formed and unpaired tags take no part in the second pass and so come out
 * as ordinary characters.
 */
#include "engine/ui/text_markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// The lead byte gives the sequence's length and its first bits, and each further byte adds six
// more: E2 82 AC starts at 2, becomes 0x82, then 0x20AC. A byte that cannot lead a sequence has
// length 0 and gives one U+FFFD by itself.
std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80                    ? 1
                     : byte >= 0xC2 && byte <= 0xDF ? 2
                     : byte >= 0xE0 && byte <= 0xEF ? 3
                     : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                    : 0;
        if (length == 1) {
            out.push_back(byte);
            ++i;
            continue;
        }
        char32_t codepoint = length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        int taken = 1;
        bool good = length > 0;
        for (; good && taken < length; ++taken) {
            if (i + taken >= text.size()) {
                good = false;
                break;
            }
            auto next = static_cast<unsigned char>(text[i + taken]);
            // The second byte's range excludes overlong forms, surrogates and values past
            // U+10FFFF.
            unsigned char low = 0x80, high = 0xBF;
            if (taken == 1) {
                if (byte == 0xE0) low = 0xA0;
                if (byte == 0xED) high = 0x9F;
                if (byte == 0xF0) low = 0x90;
                if (byte == 0xF4) high = 0x8F;
            }
            if (next < low || next > high) {
                good = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (good) {
            out.push_back(codepoint);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Here taken counts the bytes accepted before the bad one, so decoding resumes at the
            // byte that broke the sequence: E2 82 41 gives one U+FFFD and then 'A'.
            i += std::max(taken, 1);
        }
    }
    return out;
}

namespace {

enum class TagKind { Bold, Color, Size, Link };

// Only the field that belongs to the kind is filled in, and a closing tag carries just its kind.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color32 color;
    float size = 0;
    std::u32string link;
};

std::u32string Lower(std::u32string_view text) {
    std::u32string lower(text);
    for (char32_t& c : lower)
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return lower;
}

std::optional<Color32> HexColor(std::u32string_view value) {
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    auto digit = [](char32_t c) {
        return c >= '0' && c <= '9'   ? static_cast<int>(c - '0')
               : c >= 'a' && c <= 'f' ? static_cast<int>(c - 'a' + 10)
               : c >= 'A' && c <= 'F' ? static_cast<int>(c - 'A' + 10)
                                      : -1;
    };
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Six digits run this three times and leave alpha at 255; eight run it a fourth time for
    // alpha. #FF8000 gives 255, 128, 0, 255.
    for (std::size_t pair = 0; pair * 2 + 1 < value.size(); ++pair) {
        int high = digit(value[1 + pair * 2]), low = digit(value[2 + pair * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[pair] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> Number(std::u32string_view value) {
    std::string ascii;
    for (char32_t c : value) {
        // Must come before the cast to char, which would cut a larger code point down to an
        // unrelated byte.
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    float number = 0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    // The whole value must be used up, so 12px is refused where 12.5 passes. The range is above 0
    // up to and including 1000.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(number) ||
        number <= 0 || number > 1000)
        return std::nullopt;
    return number;
}

// The tag whose body (between < and >) this is, or none when it is not one that we know.
std::optional<Tag> ReadTag(std::u32string_view body) {
    Tag tag{};
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t equals = body.find('=');
    std::u32string name = Lower(body.substr(0, equals));
    std::u32string_view value =
        equals == body.npos ? std::u32string_view() : body.substr(equals + 1);
    bool hasValue = equals != body.npos;
    if (tag.closing && hasValue) return std::nullopt;
    if (name == U"b") {
        if (hasValue) return std::nullopt;
        tag.kind = TagKind::Bold;
    } else if (name == U"color") {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            auto color = HexColor(value);
            if (!color) return std::nullopt;
            tag.color = *color;
        }
    } else if (name == U"size") {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            auto size = Number(value);
            if (!size) return std::nullopt;
            tag.size = *size;
        }
    } else if (name == U"link") {
        tag.kind = TagKind::Link;
        if (!tag.closing) {
            // Quotes are optional but must pair up: "shop" and shop both give the id shop. A quote
            // left over after this, or an empty id, makes the tag plain text.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.empty() || value.find('"') != value.npos) return std::nullopt;
            tag.link = value;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

// Turns link ids back into UTF-8. It does not check for surrogates or values past U+10FFFF; its
// input comes from DecodeUtf8, which lets neither through.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

struct Span {
    Tag tag;
    std::size_t openAt;  // position in the decoded text of the '<'
    std::size_t tagEnd;  // one past its '>'
    std::size_t closeAt = 0, closeEnd = 0;
    bool closed = false;
};

}  // namespace

MarkedText ParseMarkup(std::string_view source, bool richText) {
    std::u32string text = DecodeUtf8(source);
    MarkedText marked;
    if (!richText) {
        for (char32_t c : text) marked.characters.push_back({.codepoint = c});
        return marked;
    }
    // First pass: find the tags and pair each closing tag with the nearest open one of its kind.
    // Only paired tags are markup; the rest stays as text.
    std::vector<Span> spans;
    std::vector<std::size_t> open;  // indexes into spans
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        std::size_t end = text.find('>', i + 1);
        if (end == text.npos) break;
        std::size_t nested = text.find('<', i + 1);
        // Another '<' before the '>' makes this one plain text, and the scan goes on to the later
        // one, so a stray "2 < 3" does not spoil a tag after it. With no further '<', nested is
        // npos and the test fails.
        if (nested < end) continue;
        auto tag = ReadTag(std::u32string_view(text).substr(i + 1, end - i - 1));
        if (!tag) continue;
        if (!tag->closing) {
            open.push_back(spans.size());
            spans.push_back({*tag, i, end + 1});
        } else {
            // Searches back from the last opened tag and passes over other kinds, so tags may
            // overlap as well as nest: bold opened before a colour may also close before it. A
            // closing tag without a partner records nothing.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                Span& span = spans[*it];
                if (span.tag.kind != tag->kind) continue;
                span.closed = true;
                span.closeAt = i;
                span.closeEnd = end + 1;
                // A reverse iterator's base() is the element after the one it refers to, hence the
                // extra step. The erase invalidates the iterators, so the loop must end here.
                open.erase(std::next(it).base());
                break;
            }
        }
        i = end;
    }
    // Second pass: walk the text, applying paired tags and skipping their markup. Links are
    // numbered in the order of their opening tags.
    struct Edge {
        std::size_t at, end;
        const Span* span;
        bool opening;
        int link;
    };
    std::vector<Edge> edges;
    for (const Span& span : spans) {
        if (!span.closed) continue;
        int link = -1;
        // Unclosed links were skipped above, so they take no index; a closed link with no text
        // inside still takes one.
        if (span.tag.kind == TagKind::Link) {
            link = static_cast<int>(marked.links.size());
            marked.links.push_back(EncodeUtf8(span.tag.link));
        }
        edges.push_back({span.openAt, span.tagEnd, &span, true, link});
        edges.push_back({span.closeAt, span.closeEnd, &span, false, link});
    }
    // Each tag starts at its own '<' and tags do not overlap in the text, so no two positions tie
    // and the walk need only watch the next edge.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    // Holds pointers into edges, which must not grow or be reordered from here on.
    std::vector<const Edge*> active;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (next < edges.size() && edges[next].at == i) {
            const Edge& edge = edges[next++];
            if (edge.opening)
                active.push_back(&edge);
            else
                std::erase_if(active, [&](const Edge* each) { return each->span == edge.span; });
            // Another tag may start right here, so the edge check has to run again before a
            // character is taken.
            i = edge.end;
            continue;
        }
        // The innermost open tag of each kind wins: the last opened.
        StyledCharacter character{.codepoint = text[i]};
        // Entries stand in order of opening, so later ones overwrite earlier ones. With size 20
        // around size 30, the inner text gets 30, and text after the inner closing tag gets 20
        // again because that entry has been removed.
        for (const Edge* open : active) {
            switch (open->span->tag.kind) {
                case TagKind::Bold:
                    character.bold = true;
                    break;
                case TagKind::Color:
                    character.color = open->span->tag.color;
                    break;
                case TagKind::Size:
                    character.size = open->span->tag.size;
                    break;
                case TagKind::Link:
                    character.link = open->link;
                    break;
            }
        }
        marked.characters.push_back(character);
        ++i;
    }
    return marked;
}

}  // namespace engine

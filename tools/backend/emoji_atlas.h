#pragma once

// EmojiAtlas holds the colour emoji that the sample pictures are made of, as bitmaps cut to
// their ink. Glyphs are read from the system's colour emoji font once and then shared,
// read-only, by every thread that draws.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace backend {

struct EmojiBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // premultiplied ARGB, as Cairo draws them
    int meanGrey = 0;              // of the opaque part, so a recolour can go the other way
};

class EmojiAtlas {
public:
    static EmojiAtlas& Shared();

    // The glyph of one code point, or none when the font lacks it or was not found.
    const EmojiBitmap* Find(char32_t codePoint);
    // The same glyph with its hues turned and its brightness moved.
    const EmojiBitmap* FindRecoloured(char32_t codePoint);

    bool HasFont() const { return _face != nullptr; }

    EmojiAtlas(const EmojiAtlas&) = delete;
    EmojiAtlas& operator=(const EmojiAtlas&) = delete;

private:
    EmojiAtlas();
    ~EmojiAtlas();
    std::unique_ptr<EmojiBitmap> Load(char32_t codePoint);

    std::mutex _mutex;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    std::map<char32_t, std::unique_ptr<EmojiBitmap>> _glyphs;
    std::map<char32_t, std::unique_ptr<EmojiBitmap>> _recoloured;
};

}  // namespace backend

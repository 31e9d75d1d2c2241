/*
 * Rasterises glyphs into a bitmap in memory on first use and uploads the changed rows when
 * Texture() is called. GlyphSet::Get goes through Rasterise to Allocate, which fills shelves from
 * left to right and top to bottom, and calls Grow or Empty when a box does not fit. Both drop the
 * texture and raise the generation. Fetch the glyphs of a text before calling Texture(), which
 * uploads only what is in the bitmap by then.
 */
#include "engine/ui/glyph_atlas.h"

#include <cstring>

#include "engine/log/log.h"
#include "engine/scene/rect_transform.h"

namespace engine {

namespace {
// Empty pixels kept before each box on both axes, so that linear filtering at a glyph's edge does
// not pick up its neighbour.
constexpr int kPadding = 1;
}

const GlyphMetrics* GlyphSet::Measure(char32_t codepoint) {
    auto found = _metrics.find(codepoint);
    if (found == _metrics.end())
        found = _metrics.emplace(codepoint, _face->Metrics(codepoint)).first;
    return found->second ? &*found->second : nullptr;
}

const Glyph* GlyphSet::Get(char32_t codepoint) {
    auto found = _glyphs.find(codepoint);
    // Rasterise can end in Empty, which clears this very map, so the entry is inserted only after
    // it returns. For the same reason a pointer from an earlier Get may dangle after a later one.
    if (found == _glyphs.end())
        found = _glyphs.emplace(codepoint, _atlas->Rasterise(*_face, codepoint)).first;
    return found->second ? &*found->second : nullptr;
}

GlyphAtlas::GlyphAtlas(Renderer& renderer, FontRasterizer& fonts)
    : _renderer(renderer), _fonts(fonts) {
    _pixels = Bitmap::Filled(kWidth, _height, 0xFFFFFF00);
}

GlyphSet* GlyphAtlas::Set(const FontFile& file, int pixelSize) {
    if (!file) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(static_cast<const void*>(file.get()), pixelSize);
    if (auto found = _sets.find(key); found != _sets.end()) return found->second.get();
    auto face = _fonts.Open(file, pixelSize);
    if (!face) {
        Log::Warning("[Text] A font cannot be opened: {}", face.ErrorText());
        // Null is remembered too: later calls with this key return it without another attempt or
        // warning.
        _sets.emplace(key, nullptr);
        return nullptr;
    }
    auto set = std::unique_ptr<GlyphSet>(new GlyphSet(*this, file, std::move(*face), pixelSize));
    return _sets.emplace(key, std::move(set)).first->second.get();
}

std::optional<Glyph> GlyphAtlas::Rasterise(FontFace& face, char32_t codepoint) {
    std::optional<GlyphMetrics> metrics = face.Metrics(codepoint);
    if (!metrics) return std::nullopt;
    // Blanks, unusable renders and boxes too large for the atlas return this with metrics but an
    // empty rectangle, and Get caches it like any other glyph.
    Glyph glyph{*metrics, {}};
    int width = metrics->maxX - metrics->minX, height = metrics->maxY - metrics->minY;
    if (width <= 0 || height <= 0) return glyph;
    AlphaBitmap coverage = face.Render(codepoint);
    if (coverage.width <= 0 || coverage.height <= 0 ||
        coverage.alpha.size() < static_cast<std::size_t>(coverage.width) * coverage.height)
        return glyph;
    int x = 0, y = 0;
    if (!Allocate(coverage.width, coverage.height, x, y)) return glyph;
    for (int row = 0; row < coverage.height; ++row) {
        std::uint8_t* out = _pixels.Row(y + row) + x * 4;
        const std::uint8_t* in =
            coverage.alpha.data() + static_cast<std::size_t>(row) * coverage.width;
        for (int column = 0; column < coverage.width; ++column) out[column * 4 + 3] = in[column];
    }
    // An empty range restarts at this glyph; otherwise the 0 left by the last upload would stretch
    // the band up to row 0.
    if (_dirtyTop == _dirtyBottom) _dirtyTop = y, _dirtyBottom = y;
    _dirtyTop = std::min(_dirtyTop, y);
    _dirtyBottom = std::max(_dirtyBottom, y + coverage.height);
    glyph.pixels = {static_cast<float>(x), static_cast<float>(y),
                    static_cast<float>(coverage.width), static_cast<float>(coverage.height)};
    return glyph;
}

bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    // Also what ends the loop: a box that passes is sure to fit once the atlas is at full height
    // and emptied.
    if (width + kPadding > kWidth || height + kPadding > kMaxHeight) return false;
    for (;;) {
        if (_shelfX + width + kPadding > kWidth) {
            // The shelf height already includes one padding: a 20x30 glyph in an empty atlas lands
            // at (1, 1) and makes the shelf 31 high, so the next shelf starts at 32 and its glyphs
            // at row 33.
            _shelfY += _shelfHeight + kPadding;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        if (_shelfY + height + kPadding <= _height) break;
        if (_height < kMaxHeight) {
            Grow();
        } else {
            Empty();
        }
    }
    x = _shelfX + kPadding;
    y = _shelfY + kPadding;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height + kPadding);
    return true;
}

void GlyphAtlas::Grow() {
    int height = std::min(_height * 2, kMaxHeight);
    Bitmap grown = Bitmap::Filled(kWidth, height, 0xFFFFFF00);
    // The width never changes, so the old rows copy as one block to the top and glyph rectangles
    // in pixels stay valid.
    std::memcpy(grown.pixels.data(), _pixels.pixels.data(), _pixels.pixels.size());
    _pixels = std::move(grown);
    _height = height;
    // Every texture coordinate changes with the height, so the texture is made anew.
    _retired = std::move(_texture);
    _dirtyTop = _dirtyBottom = 0;
    ++_generation;
    // Texts drawn before the change must be built again.
    RectTransform::Touch();
}

void GlyphAtlas::Empty() {
    // Said once: a text that needs more than the whole atlas would say it every frame.
    if (!_emptiedBefore) Log::Info("[Text] The glyph atlas is full; starting it afresh");
    _emptiedBefore = true;
    // Sets, faces and metrics stay, so GlyphSet pointers survive; only Glyph pointers die.
    for (auto& [key, set] : _sets)
        if (set) set->_glyphs.clear();
    _pixels = Bitmap::Filled(kWidth, _height, 0xFFFFFF00);
    _shelfX = _shelfY = _shelfHeight = 0;
    _retired = std::move(_texture);
    _dirtyTop = _dirtyBottom = 0;
    ++_generation;
    // Texts drawn before the change must be built again.
    RectTransform::Touch();
}

TextureId GlyphAtlas::Texture() {
    if (!_texture) {
        TextureId id = _renderer.CreateTexture(_pixels, TextureFilter::Linear);
        if (!id) return 0;
        _texture = std::make_unique<engine::Texture>(_renderer, id, kWidth, _height);
        _dirtyTop = _dirtyBottom = 0;
    } else if (_dirtyBottom > _dirtyTop) {
        Bitmap band{kWidth, _dirtyBottom - _dirtyTop, {}};
        auto begin = _pixels.pixels.begin() + static_cast<std::ptrdiff_t>(_dirtyTop) * kWidth * 4;
        band.pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(band.height) * kWidth * 4);
        _renderer.UpdateTexture(_texture->Id(), 0, _dirtyTop, band);
        _dirtyTop = _dirtyBottom = 0;
    }
    return _texture->Id();
}

}  // namespace engine

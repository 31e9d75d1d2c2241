#include "engine/ui/text.h"

#include <cmath>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_assets.h"

namespace engine {

namespace {
constexpr float kInfinite = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}
// Carriage returns of Windows line ends and other control characters take no room.
bool IsControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
}
}  // namespace

Text::Text(const Text& other)
    : ComponentBase<Text, Graphic>(other),
      LayoutSource(other),
      _text(other._text),
      _font(other._font),
      _fontSize(other._fontSize),
      _alignment(other._alignment),
      _horizontalOverflow(other._horizontalOverflow),
      _verticalOverflow(other._verticalOverflow),
      _lineSpacing(other._lineSpacing),
      _richText(other._richText),
      _autoSize(other._autoSize),
      _autoSizeMin(other._autoSizeMin),
      _autoSizeMax(other._autoSizeMax) {}

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    _markedValid = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAutoSizeRange(float min, float max) {
    min = std::max(min, 1.f);
    max = std::max(max, min);
    if (min == _autoSizeMin && max == _autoSizeMax) return;
    _autoSizeMin = min;
    _autoSizeMax = max;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetLayoutDirty() {
    _markedValid = false;
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

float Text::PixelScale() const {
    Canvas* canvas = GetCanvas();
    while (canvas && !canvas->IsRootCanvas())
        canvas = canvas->GetNode().Parent()->GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

void Text::EnsureMarked() {
    if (_markedValid) return;
    _marked = ParseMarkup(_text, _richText);
    _markedValid = true;
}

GlyphSet* Text::SetFor(bool bold, float size, float scale) {
    UIAssets* assets = UIAssets::Current();
    if (!assets) return nullptr;
    FontFile file = assets->GetFont(bold ? _font.bold : _font.regular);
    if (!file && bold) file = assets->GetFont(_font.regular);
    if (!file) return nullptr;
    return assets->Glyphs().Set(file, static_cast<int>(std::lround(size * scale)));
}

bool Text::Layout(float fontSize, const Rect& area, float wrapWidth, TextInfo& info,
                  std::vector<Placed>* placed) {
    EnsureMarked();
    const std::vector<StyledCharacter>& marked = _marked.characters;
    const std::size_t count = marked.size();
    float scale = PixelScale();
    float nominal = _autoSize ? _autoSizeMax : _fontSize;
    float ratio = nominal > 0 ? fontSize / nominal : 1;

    // Measure every character: its glyph set and its advance (kerning with the one before).
    std::vector<GlyphSet*> sets(count);
    std::vector<float> advances(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const StyledCharacter& c = marked[i];
        sets[i] = SetFor(c.bold, c.size ? *c.size * ratio : fontSize, scale);
        if (!sets[i] || c.codepoint == '\n' || IsControl(c.codepoint)) continue;
        // A tab is as wide as a space: fonts seldom have a glyph for it.
        const GlyphMetrics* metrics = sets[i]->Measure(c.codepoint == '\t' ? ' ' : c.codepoint);
        if (!metrics) metrics = sets[i]->Measure(0xFFFD);
        if (!metrics) metrics = sets[i]->Measure('?');
        if (!metrics) continue;
        advances[i] = metrics->advance / scale;
        if (i > 0 && sets[i - 1] == sets[i] && marked[i - 1].codepoint != '\n')
            advances[i] += sets[i]->Kerning(marked[i - 1].codepoint, c.codepoint) / scale;
    }

    // Break into lines: at line feeds, and before a word that would pass the width.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    float pen = 0;
    std::ptrdiff_t lastSpace = -1;
    for (std::size_t i = 0; i < count;) {
        char32_t c = marked[i].codepoint;
        if (c == '\n') {
            lines.emplace_back(start, i + 1);
            start = i + 1;
            pen = 0;
            lastSpace = -1;
            ++i;
            continue;
        }
        if (pen + advances[i] > wrapWidth + kSlack && i > start && !IsSpace(c)) {
            std::size_t end = lastSpace >= static_cast<std::ptrdiff_t>(start) ? lastSpace + 1 : i;
            lines.emplace_back(start, end);
            start = end;
            pen = 0;
            lastSpace = -1;
            i = start;
            continue;
        }
        if (IsSpace(c)) lastSpace = static_cast<std::ptrdiff_t>(i);
        pen += advances[i];
        ++i;
    }
    lines.emplace_back(start, count);

    // Line heights from the largest glyph set on each line.
    GlyphSet* base = SetFor(false, fontSize, scale);
    info = {};
    info.fontSize = fontSize;
    info.characters.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        info.characters[i].codepoint = marked[i].codepoint;
        info.characters[i].link = marked[i].link;
    }
    struct LineMetrics {
        float ascent = 0, descent = 0, skip = 0, width = 0;
    };
    std::vector<LineMetrics> metrics(lines.size());
    float widest = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        auto [from, to] = lines[l];
        LineMetrics& m = metrics[l];
        bool any = false;
        float width = 0, visibleWidth = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (GlyphSet* set = sets[i]) {
                m.ascent = std::max(m.ascent, set->Ascent() / scale);
                m.descent = std::min(m.descent, set->Descent() / scale);
                m.skip = std::max(m.skip, set->LineSkip() / scale);
                any = true;
            }
            width += advances[i];
            char32_t c = marked[i].codepoint;
            if (!IsSpace(c) && c != '\n' && !IsControl(c)) visibleWidth = width;
        }
        if (!any && base) {
            m.ascent = base->Ascent() / scale;
            m.descent = base->Descent() / scale;
            m.skip = base->LineSkip() / scale;
        }
        m.width = visibleWidth;
        widest = std::max(widest, visibleWidth);
    }

    // Baselines from the top of the block. A drawn text that truncates cuts the lines that
    // do not fit, all but the first.
    std::vector<float> baselines(lines.size());
    std::vector<float> bottoms(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        baselines[l] =
            l == 0 ? -metrics[0].ascent : baselines[l - 1] - metrics[l].skip * _lineSpacing;
        bottoms[l] = -baselines[l] - metrics[l].descent;
    }
    float fullHeight = bottoms.back();
    bool fits = fullHeight <= area.height + kSlack && widest <= area.width + kSlack;
    info.size = {widest, fullHeight};
    std::size_t kept = lines.size();
    if (placed && _verticalOverflow == VerticalOverflow::Truncate)
        while (kept > 1 && bottoms[kept - 1] > area.height + kSlack) --kept;
    float blockHeight = bottoms[kept - 1];

    int alignment = static_cast<int>(_alignment);
    int column = alignment % 3, row = alignment / 3;
    float alignX = static_cast<float>(column) * 0.5f, alignY = static_cast<float>(row) * 0.5f;
    float top = area.YMax() - (area.height - blockHeight) * alignY;
    for (std::size_t l = 0; l < kept; ++l) {
        auto [from, to] = lines[l];
        const LineMetrics& m = metrics[l];
        TextLine line{static_cast<int>(from),
                      static_cast<int>(to - from),
                      top + baselines[l],
                      m.ascent,
                      m.descent,
                      m.width};
        float x = area.x + (area.width - m.width) * alignX;
        for (std::size_t i = from; i < to; ++i) {
            TextCharacter& character = info.characters[i];
            character.line = static_cast<int>(l);
            character.bounds = {x, line.baseline + m.descent, advances[i], m.ascent - m.descent};
            if (placed && sets[i] && !IsSpace(character.codepoint) && character.codepoint != '\n' &&
                !IsControl(character.codepoint))
                placed->push_back({sets[i], static_cast<int>(i), {x, line.baseline}});
            x += advances[i];
        }
        info.lines.push_back(line);
    }

    for (std::size_t k = 0; k < _marked.links.size(); ++k) {
        TextLink link{_marked.links[k], -1, 0};
        for (std::size_t i = 0; i < count; ++i) {
            if (marked[i].link != static_cast<int>(k)) continue;
            if (link.firstCharacter < 0) link.firstCharacter = static_cast<int>(i);
            link.length = static_cast<int>(i) - link.firstCharacter + 1;
        }
        if (link.firstCharacter < 0) link.firstCharacter = 0;
        info.links.push_back(std::move(link));
    }
    return fits;
}

void Text::PopulateMesh(Mesh& mesh) {
    UIAssets* assets = UIAssets::Current();
    _builtScale = PixelScale();
    _builtFonts = assets ? assets->FontGeneration() : 0;
    _texture = 0;
    if (!assets) return;
    GlyphAtlas& atlas = assets->Glyphs();
    Rect area = Transform().LocalRect();
    float wrapWidth = WordWrap() ? area.width : kInfinite;

    float size = _fontSize;
    if (_autoSize) {
        // The largest whole size that fits, found by halving; the minimum when none does.
        int low = static_cast<int>(std::ceil(_autoSizeMin));
        int high = std::max(low, static_cast<int>(std::floor(_autoSizeMax)));
        int best = low;
        TextInfo probe;
        while (low <= high) {
            int middle = low + (high - low) / 2;
            if (Layout(static_cast<float>(middle), area, wrapWidth, probe, nullptr)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        size = static_cast<float>(best);
    }

    std::vector<Placed> placed;
    std::vector<const Glyph*> glyphs;
    bool emptied = false;
    // Rasterising may empty a full atlas, which forgets the glyphs taken before; one more
    // pass takes them again from the fresh atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        placed.clear();
        glyphs.clear();
        Layout(size, area, wrapWidth, _info, &placed);
        std::uint64_t generation = atlas.Generation();
        emptied = false;
        for (const Placed& each : placed) {
            char32_t codepoint = _info.characters[each.character].codepoint;
            const Glyph* glyph = each.set->Get(codepoint);
            if (!glyph) glyph = each.set->Get(0xFFFD);
            if (!glyph) glyph = each.set->Get('?');
            glyphs.push_back(glyph);
            std::uint64_t now = atlas.Generation();
            if (now != generation) {
                // Growing keeps every glyph where it was; only emptying loses them.
                emptied = emptied || atlas.Size().y == GlyphAtlas::kMaxHeight;
                generation = now;
            }
        }
        if (!emptied) break;
    }

    if (emptied) {
        // Still full: draw nothing now and try again next frame.
        _builtAtlas = 0;
        return;
    }
    float scale = _builtScale;
    Vec2 atlasSize = atlas.Size();
    Color32 own = Color32::From(GetColor());
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const Glyph* glyph = glyphs[k];
        if (!glyph || glyph->pixels.Empty()) continue;
        TextCharacter& character = _info.characters[placed[k].character];
        const StyledCharacter& style = _marked.characters[placed[k].character];
        Color32 color = own;
        if (style.color) {
            color = *style.color;
            color.a = static_cast<std::uint8_t>(std::lround(color.a * (own.a / 255.f)));
        }
        // Glyph corners fall on whole pixels, which keeps them sharp.
        Vec2 pen = placed[k].pen;
        float x0 = std::round((pen.x + glyph->metrics.minX / scale) * scale) / scale;
        float y0 = std::round((pen.y + glyph->metrics.minY / scale) * scale) / scale;
        float x1 = x0 + glyph->pixels.width / scale, y1 = y0 + glyph->pixels.height / scale;
        float u0 = glyph->pixels.x / atlasSize.x, v0 = glyph->pixels.y / atlasSize.y;
        float u1 = glyph->pixels.XMax() / atlasSize.x, v1 = glyph->pixels.YMax() / atlasSize.y;
        character.vertexIndex = static_cast<int>(mesh.vertices.size());
        mesh.AddQuad({{x0, y1}, color, {u0, v0}}, {{x1, y1}, color, {u1, v0}},
                     {{x1, y0}, color, {u1, v1}}, {{x0, y0}, color, {u0, v1}});
    }
    _texture = atlas.Texture();
    _builtAtlas = atlas.Generation();
    // Without its texture the glyphs would draw as solid boxes.
    if (!_texture) {
        mesh.Clear();
        for (TextCharacter& character : _info.characters) character.vertexIndex = -1;
    }
}

void Text::PrepareMesh() {
    UIAssets* assets = UIAssets::Current();
    if (!assets) return;
    if (assets->FontGeneration() != _builtFonts) {
        SetVerticesDirty();
        SetLayoutDirty();
    } else if (PixelScale() != _builtScale || assets->Glyphs().Generation() != _builtAtlas) {
        SetVerticesDirty();
    }
}

const TextInfo& Text::Info() {
    GetMesh();
    return _info;
}

int Text::FindIntersectingLink(Vec2 screenPoint) {
    const TextInfo& info = Info();
    Vec2 local = Transform().InverseTransformPoint(screenPoint);
    for (const TextCharacter& character : info.characters)
        if (character.link >= 0 && character.line >= 0 && character.bounds.Contains(local))
            return character.link;
    return -1;
}

void Text::SetCharacterColor(int index, Color32 color) {
    Info();
    if (index < 0 || static_cast<std::size_t>(index) >= _info.characters.size()) return;
    int first = _info.characters[index].vertexIndex;
    Mesh& mesh = BuiltMesh();
    if (first < 0 || static_cast<std::size_t>(first) + 4 > mesh.vertices.size()) return;
    for (int i = 0; i < 4; ++i) mesh.vertices[first + i].color = color;
    MeshChanged();
}

float Text::Measure(float width, Measured& cached, float Vec2::* axis) {
    UIAssets* assets = UIAssets::Current();
    Measured key{Version(), PixelScale(), width, assets ? assets->FontGeneration() : 0, 0};
    if (!key.Matches(cached)) {
        TextInfo probe;
        Layout(_autoSize ? _autoSizeMax : _fontSize, {}, width, probe, nullptr);
        key.value = probe.size.*axis;
        cached = key;
    }
    return cached.value;
}

float Text::PreferredWidth() {
    return Measure(kInfinite, _measuredWidth, &Vec2::x);
}

float Text::PreferredHeight() {
    return Measure(WordWrap() ? Transform().Size().x : kInfinite, _measuredHeight, &Vec2::y);
}

}  // namespace engine

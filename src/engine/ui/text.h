#pragma once

// Text draws a string in a font at a size in canvas units, laid out inside its rectangle:
// aligned, wrapped at word breaks, with rich-text styles and links. Glyphs are rasterised at the
// real pixel size (font size times the canvas scale), so text stays sharp at any window size.
//
// After each rebuild the text's layout is described by Info(): its characters (with the first
// of the four vertices of each drawn character, in the order top-left, top-right, bottom-right,
// bottom-left, so per-character effects can rely on it), its lines and its links.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text_markup.h"

namespace engine {

class GlyphSet;

// A font family: the file of its regular weight and the one that <b> switches to, as named
// among the built-in resources.
struct Font {
    std::string regular = "fonts/Medium.ttf";
    std::string bold = "fonts/Bold.ttf";

    static Font Medium() { return {}; }
    static Font Bold() { return {"fonts/Bold.ttf", "fonts/Bold.ttf"}; }
    bool operator==(const Font&) const = default;
};

// What happens to text that does not fit its rectangle.
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextCharacter {
    char32_t codepoint = 0;
    int vertexIndex = -1;  // first of its four vertices in the mesh; -1 when not drawn
    int line = -1;         // -1 when cut off
    int link = -1;
    Rect bounds;  // its cell in local space: advance wide, line high
    bool Visible() const { return vertexIndex >= 0; }
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float baseline = 0;  // local y
    float ascent = 0, descent = 0;
    float width = 0;  // without trailing spaces
};

struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int length = 0;
};

struct TextInfo {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<TextLink> links;
    float fontSize = 0;  // the size used, after shrinking to fit
    Vec2 size;           // of the laid out block
};

class Text : public ComponentBase<Text, Graphic>, public LayoutSource {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const Font& GetFont() const { return _font; }
    void SetFont(Font font) { Change(_font, std::move(font)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, std::max(size, 0.f)); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { Change(_alignment, alignment); }
    HorizontalOverflow GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow) {
        Change(_horizontalOverflow, overflow);
    }
    VerticalOverflow GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow) { Change(_verticalOverflow, overflow); }
    bool WordWrap() const { return _horizontalOverflow == HorizontalOverflow::Wrap; }
    void SetWordWrap(bool wrap) {
        SetHorizontalOverflow(wrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
    }
    // A multiple of the font's own line height.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { Change(_richText, rich); }
    // Shrinks the size to the largest whole size between the bounds at which the text fits;
    // the maximum takes the place of the font size.
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { Change(_autoSize, autoSize); }
    float AutoSizeMin() const { return _autoSizeMin; }
    float AutoSizeMax() const { return _autoSizeMax; }
    void SetAutoSizeRange(float min, float max);

    // The layout of the text as drawn; rebuilt first when anything changed.
    const TextInfo& Info();
    // The link under a screen point, as an index into Info().links, or -1.
    int FindIntersectingLink(Vec2 screenPoint);
    // Recolours the four vertices of a drawn character in the mesh being drawn. A rebuild
    // undoes it; PreRenderText is the place to colour again.
    void SetCharacterColor(int character, Color32 color);
    // Raised after each rebuild of the mesh, before it is drawn.
    Event<Text&> PreRenderText;

    // The width of the text on one line (or its longest line), and its height at the current
    // width.
    float PreferredWidth();
    float PreferredHeight();
    void CalculateLayoutInputHorizontal() override { _preferredWidth = PreferredWidth(); }
    void CalculateLayoutInputVertical() override { _preferredHeight = PreferredHeight(); }
    float PreferredSize(int axis) const override {
        return axis == 0 ? _preferredWidth : _preferredHeight;
    }
    float MinSize(int) const override { return 0; }

    TextureId GetTexture() const override { return _texture; }

protected:
    void PopulateMesh(Mesh& mesh) override;
    void PrepareMesh() override;
    void OnMeshRebuilt(Mesh&) override { PreRenderText.Raise(*this); }

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
        SetLayoutDirty();
    }
    void SetLayoutDirty();
    // Pixels per canvas unit where the text is drawn.
    float PixelScale() const;

    struct Placed {
        GlyphSet* set = nullptr;
        int character = 0;
        Vec2 pen;
    };
    // Lays the text out at a size in an area, breaking lines beyond a width (infinite: only at
    // line feeds); fills info and, when asked, the glyphs to draw. Answers whether the text
    // fits the area.
    bool Layout(float fontSize, const Rect& area, float wrapWidth, TextInfo& info,
                std::vector<Placed>* placed);
    GlyphSet* SetFor(bool bold, float size, float scale);
    void EnsureMarked();

    std::string _text;
    Font _font;
    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
    float _lineSpacing = 1;
    bool _richText = true;
    bool _autoSize = false;
    float _autoSizeMin = 10, _autoSizeMax = 40;

    // Derived; not copied.
    MarkedText _marked;
    bool _markedValid = false;
    TextInfo _info;
    TextureId _texture = 0;
    float _builtScale = 0;
    std::uint64_t _builtAtlas = 0, _builtFonts = 0;
    float _preferredWidth = -1, _preferredHeight = -1;
    // Layout asks for preferred sizes often; they are measured again only when the text, its
    // scale, its fonts or (for the height) its width changed.
    struct Measured {
        std::uint64_t version = 0;
        float scale = 0, width = 0;
        std::uint64_t fonts = 0;
        float value = 0;
        bool Matches(const Measured& o) const {
            return version == o.version && scale == o.scale && width == o.width && fonts == o.fonts;
        }
    };
    // The laid-out size along `axis` at `width`, from `cached` while that still matches.
    float Measure(float width, Measured& cached, float Vec2::* axis);
    Measured _measuredWidth, _measuredHeight;
};

}  // namespace engine

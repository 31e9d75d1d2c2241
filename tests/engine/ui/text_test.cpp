#include "engine/ui/text.h"

#include <random>

#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

// The canvas draws two pixels a unit, so a size-10 text uses the fake font at 20 pixels: glyphs
// 5 units wide and 7 high, lines 12 apart with 8 above the baseline and 2 below.
class TextTest : public UITest {
protected:
    Text& MakeText(std::string content, Vec2 size) {
        Text& text = Child("Text", size).AddComponent<Text>();
        text.SetFontSize(10);
        text.SetText(std::move(content));
        return text;
    }
    static std::u32string Shown(Text& text) {
        std::u32string shown;
        for (const TextCharacter& c : text.Info().characters) shown.push_back(c.codepoint);
        return shown;
    }
    // The screen point at the middle of a character's cell.
    static Vec2 ScreenPointOf(Text& text, int character) {
        return text.Transform().TransformPoint(text.Info().characters[character].bounds.Center());
    }
};

TEST_F(TextTest, WrapsAtWordBreaksAndAlignsEachLine) {
    Text& text = MakeText("ab cd ef", {30, 100});
    const TextInfo& info = text.Info();
    ASSERT_EQ(info.lines.size(), 2u);
    EXPECT_EQ(info.lines[0].characterCount, 6);  // the space stays at the end of the first line
    EXPECT_FLOAT_EQ(info.lines[0].width, 25);
    EXPECT_FLOAT_EQ(info.lines[1].width, 10);
    // The rectangle spans -15..15 and -50..50.
    EXPECT_FLOAT_EQ(info.lines[0].baseline, 42);
    EXPECT_FLOAT_EQ(info.lines[1].baseline, 30);
    const Mesh& mesh = text.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 6u * 4);  // spaces draw nothing
    // Each character: top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-15, 49}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{-10, 42}));
    EXPECT_EQ(text.Info().characters[6].vertexIndex, 16);

    struct Case {
        TextAnchor alignment;
        float secondLineX, firstBaseline;
    };
    // The block of two lines is 8 + 12 + 2 = 22 high.
    const Case cases[] = {
        {TextAnchor::UpperCenter, -5, 42},
        {TextAnchor::MiddleRight, 5, 11 - 8},
        {TextAnchor::LowerLeft, -15, -28 - 8},
    };
    for (const Case& c : cases) {
        text.SetAlignment(c.alignment);
        EXPECT_FLOAT_EQ(text.Info().characters[6].bounds.x, c.secondLineX);
        EXPECT_FLOAT_EQ(text.Info().lines[0].baseline, c.firstBaseline);
    }

    text.SetAlignment(TextAnchor::UpperLeft);
    text.SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text.Info().lines[1].baseline, 42 - 18);
    text.SetLineSpacing(1);

    text.SetWordWrap(false);
    EXPECT_EQ(text.Info().lines.size(), 1u);
    text.SetText("one\ntwo\nthree\nfour");
    text.Transform().SetSize({100, 30});
    // Truncation keeps the lines that fit whole: 8 + 12 + 2 = 22 of 30, a third would need 34.
    EXPECT_EQ(text.Info().lines.size(), 2u);
    EXPECT_EQ(text.Info().characters[8].line, -1);
    EXPECT_FALSE(text.Info().characters[8].Visible());
    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    EXPECT_EQ(text.Info().lines.size(), 4u);
}

TEST_F(TextTest, ShrinksToTheLargestSizeThatFits) {
    Text& text = MakeText("abcdefgh", {40, 100});
    text.SetWordWrap(false);
    text.SetAutoSize(true);
    text.SetAutoSizeRange(5, 20);
    // Eight glyphs of half the size: 4 × size ≤ 40.
    EXPECT_FLOAT_EQ(text.Info().fontSize, 10);
    EXPECT_FLOAT_EQ(text.Info().size.x, 40);
    // Wrapped, the height decides: four lines of one word need 8 + 3 × 12 + 2 = 46 at size 10,
    // and at 9 (whole pixels: 7 + 3 × 10.5 + 1.5) just 40.
    text.SetWordWrap(true);
    text.SetText("ab cd ef gh");
    text.Transform().SetSize({20, 40});
    EXPECT_FLOAT_EQ(text.Info().fontSize, 9);
    EXPECT_EQ(text.Info().lines.size(), 4u);
    // Nothing fits: the smallest size is used.
    text.Transform().SetSize({4, 4});
    EXPECT_FLOAT_EQ(text.Info().fontSize, 5);
}

TEST_F(TextTest, RichTagsStyleTheirSpanAndBrokenMarkupShowsAsText) {
    Text& text = MakeText("<b>ab</b><color=#FF000080>c</color><size=20>d</size>", {200, 100});
    const TextInfo& info = text.Info();
    EXPECT_EQ(Shown(text), U"abcd");
    EXPECT_FLOAT_EQ(info.characters[0].bounds.width, 6);  // bold glyphs are wider
    EXPECT_FLOAT_EQ(info.characters[2].bounds.x, -100 + 12);
    EXPECT_FLOAT_EQ(info.characters[3].bounds.width, 10);
    EXPECT_FLOAT_EQ(info.lines[0].ascent, 16);  // the largest size sets the line
    const Mesh& mesh = text.GetMesh();
    EXPECT_EQ(mesh.vertices[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mesh.vertices[info.characters[2].vertexIndex].color, (Color32{255, 0, 0, 128}));
    // The text's own alpha still fades coloured spans.
    text.SetAlpha(0.5f);
    EXPECT_EQ(text.GetMesh().vertices[text.Info().characters[2].vertexIndex].color.a, 64);

    const std::pair<std::string, std::u32string> cases[] = {
        {"<b>x", U"<b>x"},
        {"</b>y", U"</b>y"},
        {"<colour=#FF0000>z</colour>", U"<colour=#FF0000>z</colour>"},
        {"<color=red>z</color>", U"<color=red>z</color>"},
        {"<size=-3>q</size>", U"<size=-3>q</size>"},
        {"a < b > c", U"a < b > c"},
        {"<b>open <b>twice</b>", U"<b>open twice"},
        {"<color=#00FF00><b>k</color></b>", U"k"},
        {"<link=\"a\">no end", U"<link=\"a\">no end"},
        {"<", U"<"},
    };
    for (const auto& [markup, shown] : cases) {
        text.SetText(markup);
        EXPECT_EQ(Shown(text), shown) << markup;
    }
    text.SetRichText(false);
    text.SetText("<b>x</b>");
    EXPECT_EQ(Shown(text), U"<b>x</b>");
}

TEST_F(TextTest, AnyBytesAtAllAreShownWithoutHarm) {
    // Markup pieces and stray bytes in every order, as damaged string tables might hold them.
    const std::string pieces[] = {"<",       ">",     "/",    "b",        "=",  "\"",
                                  "#FF00FF", "color", "size", "link",     "12", " ",
                                  "\n",      "\xC3",  "\xA9", "\xF0\x9F", "x"};
    std::mt19937 random(7);
    Text& text = MakeText("", {60, 40});
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int i = 0; i < 12; ++i) markup += pieces[random() % std::size(pieces)];
        text.SetText(markup);
        const TextInfo& info = text.Info();
        EXPECT_LE(info.characters.size(), markup.size());
        for (const TextLink& link : info.links)
            EXPECT_LE(link.firstCharacter + link.length, static_cast<int>(info.characters.size()));
    }
}

TEST_F(TextTest, InvalidUtf8AndMissingGlyphsShowTheReplacementCharacter) {
    Text& text = MakeText(
        "a\xFF"
        "b\xC0\xAF"
        "c\xED\xA0\x80"
        "d\xE2\x82",
        {400, 100});
    EXPECT_EQ(Shown(text), U"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFD\uFFFDd\uFFFD");
    // Windows line ends break once; the carriage return takes no room and draws nothing.
    text.SetText("ab\r\ncd");
    ASSERT_EQ(text.Info().lines.size(), 2u);
    EXPECT_FLOAT_EQ(text.Info().lines[0].width, 10);
    EXPECT_EQ(text.GetMesh().VertexCount(), 4u * 4);
    text.SetText("x\U0001F600y");
    EXPECT_EQ(Shown(text), U"x\U0001F600y");
    EXPECT_TRUE(text.Info().characters[1].Visible());  // drawn with the replacement glyph
    EXPECT_FLOAT_EQ(text.Info().characters[2].bounds.x, -200 + 10);
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPointAtAnyCanvasScale) {
    Text& text =
        MakeText("go <link=\"terms\">terms</link> or <link=privacy>privacy</link>", {300, 40});
    text.Transform().SetAnchoredPosition({30, -100});
    const TextInfo& info = text.Info();
    ASSERT_EQ(info.links.size(), 2u);
    EXPECT_EQ(info.links[0].id, "terms");
    EXPECT_EQ(info.links[0].firstCharacter, 3);
    EXPECT_EQ(info.links[0].length, 5);
    EXPECT_EQ(info.links[1].id, "privacy");
    EXPECT_EQ(info.links[1].firstCharacter, 12);
    for (int scale : {2, 1}) {
        if (scale == 1) {
            host.Resize(540, 960);
            Frames(1);
        }
        SCOPED_TRACE(scale);
        EXPECT_EQ(text.FindIntersectingLink(ScreenPointOf(text, 4)), 0);
        EXPECT_EQ(text.FindIntersectingLink(ScreenPointOf(text, 14)), 1);
        EXPECT_EQ(text.FindIntersectingLink(ScreenPointOf(text, 0)), -1);
        EXPECT_EQ(text.FindIntersectingLink(ScreenPointOf(text, 4) + Vec2{0, 30.f * scale}), -1);
    }
}

TEST_F(TextTest, CharacterColoursReachTheDrawnFrameAndComeBackAfterARebuild) {
    Text& text = MakeText("<link=a>ab</link>c", {200, 40});
    const Color32 visited{128, 0, 255, 255};
    bool colourVisited = false;
    auto colour = text.PreRenderText.Subscribe([&](Text& rebuilt) {
        if (!colourVisited) return;
        const TextLink& link = rebuilt.Info().links[0];
        for (int i = 0; i < link.length; ++i)
            rebuilt.SetCharacterColor(link.firstCharacter + i, visited);
    });
    Frames(1);
    int presented = host.Recorder().Presented();
    text.SetCharacterColor(1, visited);
    Frames(1);
    EXPECT_EQ(host.Recorder().Presented(), presented + 1);
    const DrawList& frame = host.Recorder().LastFrame();
    ASSERT_EQ(frame.vertices.size(), 12u);
    EXPECT_EQ(frame.vertices[4].color, visited);
    EXPECT_EQ(frame.vertices[0].color, (Color32{255, 255, 255, 255}));
    // A rebuild loses a colour set once, but the pre-render listener colours again.
    colourVisited = true;
    text.SetColor(Color::Hex(0x00FF00));
    Frames(1);
    EXPECT_EQ(host.Recorder().LastFrame().vertices[0].color, visited);
    EXPECT_EQ(host.Recorder().LastFrame().vertices[8].color, (Color32{0, 255, 0, 255}));
    text.SetCharacterColor(99, visited);  // no such character: nothing happens
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheRealPixelSizeInOneSharedAtlas) {
    Text& medium = MakeText("a", {100, 40});
    Text& bold = MakeText("<b>a</b>", {100, 40});
    Frames(1);
    EXPECT_NE(medium.GetTexture(), 0u);
    EXPECT_EQ(medium.GetTexture(), bold.GetTexture());
    auto uvWidth = [](Text& text) {
        const Mesh& mesh = text.GetMesh();
        return (mesh.vertices[1].uv.x - mesh.vertices[0].uv.x) * GlyphAtlas::kWidth;
    };
    EXPECT_FLOAT_EQ(uvWidth(medium), 10);  // 5 units at two pixels a unit
    host.Resize(540, 960);
    Frames(1);
    EXPECT_FLOAT_EQ(uvWidth(medium), 5);
    EXPECT_FLOAT_EQ(medium.Info().characters[0].bounds.width, 5);  // the same size on the canvas
}

TEST_F(TextTest, TextsStayRightWhileTheAtlasGrowsOrStartsAfresh) {
    auto distinct = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>('!' + i);
        return text;
    };
    Text& small = MakeText("a", {100, 40});
    Frames(1);
    auto glyphRow = [&](Text& text) {
        // The glyph's top row in the atlas, from its texture coordinate and the atlas height.
        Vec2 size = host.Recorder().TextureSize(text.GetTexture());
        return text.GetMesh().vertices[0].uv.y * size.y;
    };
    EXPECT_FLOAT_EQ(glyphRow(small), 1);
    // Thirty glyphs of 400 pixels take six shelves: the atlas grows twice, to 2048 rows.
    Text& large = MakeText(distinct(30), {4000, 600});
    large.SetFontSize(200);
    Frames(2);
    EXPECT_EQ(host.Recorder().TextureSize(large.GetTexture()), (Vec2{1024, 2048}));
    EXPECT_EQ(small.GetTexture(), large.GetTexture());
    EXPECT_FLOAT_EQ(glyphRow(small), 1);
    EXPECT_EQ(large.GetMesh().VertexCount(), 30u * 4);
    // More than the largest atlas holds: it starts afresh and this text waits, harmlessly.
    Text& huge = MakeText(distinct(90), {20000, 600});
    huge.SetFontSize(200);
    Frames(2);
    huge.GetNode().Destroy();
    Frames(3);
    EXPECT_EQ(small.GetMesh().VertexCount(), 4u);
    EXPECT_EQ(large.GetMesh().VertexCount(), 30u * 4);
    EXPECT_EQ(small.GetTexture(), large.GetTexture());
    EXPECT_NE(host.Recorder().TextureSize(small.GetTexture()), (Vec2{}));
}

TEST_F(TextTest, PreferredSizesAndFontsThatArriveLater) {
    Text& text = MakeText("ab cd ef", {30, 100});
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 22);
    text.SetFont({"fonts/Later.ttf", "fonts/Later.ttf"});
    Frames(1);
    EXPECT_TRUE(text.GetMesh().Empty());
    runtime.System<UISystem>().Assets().AddFont("fonts/Later.ttf", {'m'});
    Frames(1);
    EXPECT_EQ(text.GetMesh().VertexCount(), 6u * 4);
}

}  // namespace
}  // namespace engine

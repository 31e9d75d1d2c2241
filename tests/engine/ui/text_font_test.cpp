#include <cmath>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_font_rasterizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_assets.h"

namespace engine {
namespace {

// Texts in the game's own font, read from the built-in resources and rasterised by the host's
// real rasteriser, on a canvas of two pixels a unit.
class TextFontTest : public ::testing::Test {
protected:
    TextFontTest() {
        runtime.AddSystem<UISystem>(runtime);
        Node& root = runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>().SetReferenceResolution({540, 960});
        // The font files are read on a worker.
        UIAssets& assets = runtime.System<UISystem>().Assets();
        for (int i = 0; i < 20; ++i) {
            if (assets.GetFont("fonts/Medium.ttf") && assets.GetFont("fonts/Bold.ttf")) break;
            runtime.GetScheduler().DrainWorkers();
            runtime.Frame();
        }
    }
    Text& MakeText(std::string content, float width) {
        Node& node = canvas->GetNode().AddChild("Text");
        node.Transform().Place({0.5f, 0.5f}, {width, 200});
        Text& text = node.AddComponent<Text>();
        text.SetFontSize(30);
        text.SetText(std::move(content));
        return text;
    }

    SdlFontRasterizer fonts;
    HeadlessHost host{{.width = 1080, .height = 1920, .fonts = &fonts}};
    Runtime runtime{host, {}};
    Canvas* canvas = nullptr;
};

TEST_F(TextFontTest, TheGameFontLaysOutAndDrawsSharp) {
    Text& title = MakeText("Harrowmere", 500);
    const TextInfo& info = title.Info();
    ASSERT_EQ(info.characters.size(), 10u);
    const Mesh& mesh = title.GetMesh();
    EXPECT_EQ(mesh.VertexCount(), 10u * 4);
    EXPECT_GT(title.PreferredWidth(), 10 * 30 * 0.3f);
    EXPECT_LT(title.PreferredWidth(), 10 * 30 * 0.8f);
    // The capital stands on the baseline and is about seven tenths of the size high.
    const TextLine& line = info.lines[0];
    float top = mesh.vertices[0].position.y, bottom = mesh.vertices[3].position.y;
    EXPECT_NEAR(bottom, line.baseline, 0.5f);
    EXPECT_GT(top - bottom, 30 * 0.55f);
    EXPECT_LT(top - bottom, 30 * 0.85f);
    // Glyph corners fall on whole pixels of the canvas.
    for (const UIVertex& vertex : mesh.vertices) {
        EXPECT_FLOAT_EQ(vertex.position.x * 2, std::round(vertex.position.x * 2));
        EXPECT_FLOAT_EQ(vertex.position.y * 2, std::round(vertex.position.y * 2));
    }

    Text& bold = MakeText("<b>Harrowmere</b>", 500);
    EXPECT_GT(bold.PreferredWidth(), title.PreferredWidth());

    Text& wrapped = MakeText("Find the differences", 150);
    ASSERT_GE(wrapped.Info().lines.size(), 2u);
    for (const TextLine& each : wrapped.Info().lines) EXPECT_LE(each.width, 150);
    EXPECT_GT(wrapped.Info().lines[0].baseline - wrapped.Info().lines[1].baseline, 30);

    // A script the font lacks still shows something in its place.
    Text& foreign = MakeText("a\u4e00b", 500);
    EXPECT_TRUE(foreign.Info().characters[1].Visible());
}

}  // namespace
}  // namespace engine

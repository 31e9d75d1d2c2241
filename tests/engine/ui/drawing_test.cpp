/*
 * Runs a small UI against a host that records its frames and checks what gets drawn: how graphics
 * join into batches, where vertices land, and whether a frame is presented at all. A test builds
 * nodes through the fixture helpers, runs Frames so that layout and drawing happen, then reads the
 * recorder's last frame or its counters. Where the mesh alone matters, GetMesh is called directly.
 * Effects change that same mesh after the graphic has filled it, so several tests depend on the
 * order of its vertices.
 */
#include <chrono>
#include <iostream>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/shadow.h"
#include "engine/ui/soft_shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A per-character gradient, as the game's effects write one: every character quad, whose
// vertices come top-left, top-right, bottom-right, bottom-left, gets the whole gradient.
class CharacterGradient : public ComponentBase<CharacterGradient, MeshEffect> {
public:
    void ModifyMesh(Mesh& mesh) override {
        // The remainder names the corner: 0 and 1 are the top pair and turn red, 2 and 3 the
        // bottom pair and turn blue. Vertex 4 gives 0 again, so the second character starts its
        // own gradient.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].color = i % 4 < 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    }
};

class DrawingTest : public UITest {
protected:
    Image& MakeImage(std::string name, std::shared_ptr<Sprite> sprite, Node* parent = nullptr) {
        Image& image = Child(std::move(name), {20, 20}, parent).AddComponent<Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }
    Text& MakeText(std::string content, Node* parent = nullptr) {
        Text& text = Child("Text", {200, 20}, parent).AddComponent<Text>();
        text.SetFontSize(10);
        text.SetText(std::move(content));
        return text;
    }
    std::vector<TextureId> BatchTextures() {
        std::vector<TextureId> textures;
        for (const DrawBatch& batch : host.Recorder().LastFrame().batches)
            textures.push_back(batch.texture);
        return textures;
    }
};

TEST_F(DrawingTest, GraphicsOfOneTextureAndClipDrawInOneBatch) {
    auto sheet = MakeTexture(64, 64);
    auto star = Sprite::Create(sheet, Rect{0, 0, 32, 32});
    auto coin = Sprite::Create(sheet, Rect{32, 0, 32, 32});
    MakeImage("Star", star);
    MakeImage("Coin", coin);
    MakeText("Level 3");
    Text& bold = MakeText("<b>Play</b> now");
    // Uses the sheet again but comes after the texts: joining the first batch would draw it
    // beneath them. The seven graphics end up as sheet (Star, Coin), atlas (both texts), sheet
    // (Another), 0 (Plain) and sheet (Clipped).
    MakeImage("Another", coin);
    MakeImage("Plain", nullptr);
    Node& viewport = Child("Viewport", {100, 100});
    viewport.AddComponent<RectMask2D>();
    MakeImage("Clipped", star, &viewport);
    Frames(1);
    TextureId atlas = bold.GetTexture();
    EXPECT_EQ(BatchTextures(),
              (std::vector<TextureId>{sheet->Id(), atlas, sheet->Id(), 0, sheet->Id()}));
    EXPECT_TRUE(host.Recorder().LastFrame().batches.back().clip.has_value());
}

TEST_F(DrawingTest, AGraphicStaysPutWhenItsPivotMovesUnderIt) {
    Image& plain = MakeImage("Plain", nullptr);
    // Takes the bounds of the whole frame, which are the image's bounds because the test adds no
    // other graphic. at(0) throws on a frame without vertices, so an empty frame fails the test.
    auto drawn = [&] {
        const auto& vertices = host.Recorder().LastFrame().vertices;
        Vec2 min = vertices.at(0).position, max = min;
        for (const Vertex& vertex : vertices) {
            min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
            max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        }
        return Rect::MinMax(min, max);
    };
    Frames(1);
    Rect before = drawn();
    // As a zoom view moves its content's pivot under the fingers: the rectangle stays where it
    // is on the screen.
    RectTransform& rect = plain.Transform();
    Vec2 position = rect.LocalPosition();
    rect.SetPivot({0.8f, 0.1f});
    // The pivot leaves the centre by 0.3 and -0.4 of a side of 20, so the position follows by (6,
    // -8). In its own space the rectangle now runs from -16 to 4 across and from -2 to 18 up. A
    // mesh kept from the old pivot would still run from -10 to 10 and appear shifted by (6, -8).
    rect.SetLocalPosition(position + Vec2{0.3f * 20, -0.4f * 20});
    Frames(1);
    Rect after = drawn();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
}

TEST_F(DrawingTest, AStillScreenOfManyGraphicsIsNeitherLaidOutNorDrawnAgain) {
    auto sheet = MakeTexture(64, 64);
    auto icon = Sprite::FromTexture(sheet);
    Node& list = Child("List", {500, 900});
    list.AddComponent<VerticalLayoutGroup>();
    std::vector<Text*> texts;
    for (int row = 0; row < 250; ++row) {
        Node& item = list.AddChild("Row");
        item.AddComponent<HorizontalLayoutGroup>().SetSpacing(4);
        auto& image = item.AddChild("Icon").AddComponent<Image>();
        image.SetSprite(icon);
        Text& text = item.AddChild("Label").AddComponent<Text>();
        text.SetFontSize(10);
        text.SetText("Row " + std::to_string(row));
        texts.push_back(&text);
    }
    // Lets the first layout and drawing settle, so the counters read next are a baseline that a
    // still screen must not move.
    Frames(2);
    int presented = host.Recorder().Presented();
    std::uint64_t laidOut = runtime.System<UISystem>().Layouts().RebuiltRoots();
    std::uint64_t version = texts[0]->Version();
    auto start = std::chrono::steady_clock::now();
    Frames(20);
    auto still = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(host.Recorder().Presented(), presented);
    EXPECT_EQ(runtime.System<UISystem>().Layouts().RebuiltRoots(), laidOut);
    EXPECT_EQ(texts[0]->Version(), version);

    texts[7]->SetText("Changed");
    Frames(1);
    EXPECT_EQ(host.Recorder().Presented(), presented + 1);
    // One root, although the label sits in a row inside the list: the nested groups count as a
    // single rebuild.
    EXPECT_EQ(runtime.System<UISystem>().Layouts().RebuiltRoots(), laidOut + 1);
    // Changes that touch no mesh still show: a fading group, a canvas brought forward.
    auto& group = list.AddComponent<CanvasGroup>();
    Frames(1);
    group.SetAlpha(0.5f);
    Frames(1);
    // One more presentation for two frames: adding the group showed nothing new, and the fade did.
    EXPECT_EQ(host.Recorder().Presented(), presented + 2);
    EXPECT_EQ(host.Recorder().LastFrame().vertices[0].color.a, 128);

    start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        texts[i]->SetText("Now " + std::to_string(i));
        Frames(1);
    }
    auto changing = std::chrono::steady_clock::now() - start;
    // For the record, not a limit: what a frame of this canvas costs on this machine.
    auto perFrame = [](auto time) {
        // The divisor is the count of both measured runs, Frames(20) and the loop of 20 changes,
        // so the three numbers have to change together.
        return std::chrono::duration<double, std::micro>(time).count() / 20;
    };
    std::cout << "[ figure ] 500 graphics: still frame " << perFrame(still)
              << " us, frame with one text changed " << perFrame(changing) << " us\n";
}

TEST_F(DrawingTest, ShadowsDrawUnderTheirGraphicAndKeepItsVertices) {
    Image& image = MakeImage("Panel", nullptr);
    auto& shadow = image.GetNode().AddComponent<Shadow>();
    shadow.SetEffectDistance({2, -3});
    const Mesh& mesh = image.GetMesh();
    // Four vertices for the image and four for the shadow's copy. The copy is appended, so indices
    // into the graphic's own vertices stay valid, while the index list puts the copy's triangles
    // in front to draw it underneath.
    ASSERT_EQ(mesh.VertexCount(), 8u);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-10, -10}));  // the image's own, first
    EXPECT_EQ(mesh.vertices[4].position, (Vec2{-8, -13}));
    EXPECT_EQ(mesh.vertices[4].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(mesh.indices[0], 4u);  // the shadow is drawn first
    EXPECT_EQ(mesh.indices[6], 0u);
    image.SetColor(Color::White().WithAlpha(0.5f));
    // The shadow fades with its graphic: its own alpha of 128 times one half is 64.
    EXPECT_EQ(image.GetMesh().vertices[4].color.a, 64);

    Text& text = MakeText("ab");
    text.GetNode().AddComponent<Outline>();
    EXPECT_EQ(text.GetMesh().VertexCount(), 8u * 5);
    text.SetCharacterColor(1, {1, 2, 3, 255});
    // Vertex 4 is the first of the second character, not a copy's, because the text's own eight
    // come first.
    EXPECT_EQ(text.GetMesh().vertices[4].color, (Color32{1, 2, 3, 255}));
}

TEST_F(DrawingTest, SoftShadowsFadeOutToTheirEdge) {
    // Radius 4 and fade 4 units at two pixels a unit: 16 pixels each side of the middle one.
    Bitmap pixels = SoftShadowBitmap(4, 4, 2);
    ASSERT_EQ(pixels.width, 33);
    auto alpha = [&](int x, int y) { return pixels.Row(y)[x * 4 + 3]; };
    EXPECT_EQ(alpha(16, 16), 255);
    EXPECT_EQ(alpha(16, 0), 0);             // the edge's middle, fully faded
    EXPECT_EQ(alpha(0, 0), 0);              // the corner
    EXPECT_GT(alpha(16, 6), alpha(16, 3));  // fading toward the edge
    EXPECT_LT(alpha(6, 6), alpha(16, 6));   // rounder, so fainter, at the corner
    auto sprite = MakeSoftShadowSprite(host.GetRenderer(), 4, 4, 2);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Border(), (SpriteBorder{16, 16, 16, 16}));
    EXPECT_EQ(sprite->NativeSize(), (Vec2{16.5f, 16.5f}));
    // Unbounded, this would be about four billion pixels wide, more than a 32-bit int holds.
    EXPECT_EQ(SoftShadowBitmap(1e9f, 1e9f, 1).width, 1023);  // bounded
}

TEST_F(DrawingTest, CopiesOfATemplateDrawAndLayOutLikeIt) {
    Node& templ = Child("Row", {200, 20});
    templ.AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
    auto& icon = templ.AddChild("Icon").AddComponent<Image>();
    icon.SetSprite(Sprite::FromTexture(MakeTexture(8, 8)));
    auto& label = templ.AddChild("Label").AddComponent<Text>();
    label.SetFontSize(10);
    label.SetText("<b>Go</b>");
    label.GetNode().AddComponent<Shadow>();
    int rebuilt = 0;
    auto listen = label.PreRenderText.Subscribe([&](Text&) { ++rebuilt; });
    Frames(1);
    Node& copy = templ.CloneUnder(canvas->GetNode());
    copy.Transform().SetAnchoredPosition({0, 100});
    Frames(1);
    auto* copied = copy.Find("Label")->GetComponent<Text>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetText(), "<b>Go</b>");
    // Equal counts show that the Shadow came along too: without it the copy would have half the
    // vertices.
    EXPECT_EQ(copied->GetMesh().VertexCount(), label.GetMesh().VertexCount());
    EXPECT_EQ(copy.Find("Icon")->GetComponent<Image>()->GetSprite(), icon.GetSprite());
    EXPECT_EQ(copy.Find("Label")->Transform().AnchoredPosition(),
              label.GetNode().Transform().AnchoredPosition());
    // The single call comes from the first frame, before the clone existed. A listener carried
    // over to the copy would make it two.
    EXPECT_EQ(rebuilt, 1);  // the copy's rebuilds are its own
}

TEST_F(DrawingTest, PerCharacterEffectsSeeEachCharacterAsOneQuad) {
    Text& text = MakeText("ab");
    text.GetNode().AddComponent<CharacterGradient>();
    const Mesh& mesh = text.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 8u);
    for (int character : {0, 4}) {
        EXPECT_EQ(mesh.vertices[character].color, (Color32{255, 0, 0, 255}));
        EXPECT_GT(mesh.vertices[character].position.y, mesh.vertices[character + 3].position.y);
        EXPECT_EQ(mesh.vertices[character + 3].color, (Color32{0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace engine

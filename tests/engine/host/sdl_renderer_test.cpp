#include "engine/host/sdl/sdl_renderer.h"

#include <array>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

// A rectangle in y-up pixels as two triangles, uv over the whole texture.
void AddRect(DrawList& list, TextureId texture, Rect rect, Color32 color,
             std::optional<Rect> clip = std::nullopt) {
    Vertex quad[4] = {{{rect.x, rect.YMax()}, {0, 0}, color},
                      {{rect.XMax(), rect.YMax()}, {1, 0}, color},
                      {{rect.XMax(), rect.y}, {1, 1}, color},
                      {{rect.x, rect.y}, {0, 1}, color}};
    list.AddQuad(texture, clip, quad);
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer) << "a software renderer needs no display"; }
    // The pixel at x and y-up, as a person would name it on the screen.
    std::array<int, 3> At(int x, int y) {
        Bitmap shown = renderer->ReadPixels();
        const std::uint8_t* p = shown.Row(shown.height - 1 - y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    void Show(DrawList& list, Color clear = Color::White()) {
        list.clearColor = clear;
        renderer->Draw(list);
        renderer->Present();
    }

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(64, 64);
};

TEST_F(SdlRendererTest, DrawsYUpAndClipsInYUp) {
    EXPECT_EQ(renderer->OutputSize(), (Vec2{64, 64}));
    DrawList list;
    AddRect(list, 0, {0, 0, 64, 16}, {255, 0, 0, 255});  // the bottom strip
    // Everything, clipped to a small box in the upper half.
    AddRect(list, 0, {0, 0, 64, 64}, {0, 255, 0, 255}, Rect{8, 40, 16, 8});
    Show(list, Color::Rgba8(0, 0, 80));
    EXPECT_EQ(At(32, 8), (std::array{255, 0, 0}));
    EXPECT_EQ(At(32, 56), (std::array{0, 0, 80}));
    EXPECT_EQ(At(16, 44), (std::array{0, 255, 0}));
    EXPECT_EQ(At(4, 44), (std::array{0, 0, 80}));
    EXPECT_EQ(At(16, 52), (std::array{0, 0, 80}));
    EXPECT_EQ(At(16, 36), (std::array{0, 0, 80}));
}

TEST_F(SdlRendererTest, TexturesBlendWithStraightAlphaInBatchOrder) {
    Bitmap texels{2, 1, {255, 0, 0, 255, /**/ 0, 0, 255, 128}};
    TextureId texture = renderer->CreateTexture(texels, TextureFilter::Nearest);
    ASSERT_NE(texture, 0u);
    DrawList list;
    AddRect(list, texture, {0, 0, 64, 32}, kWhite);
    // The vertex colour's alpha fades the texture too.
    AddRect(list, texture, {0, 32, 64, 32}, {255, 255, 255, 128});
    // A plain batch after a textured one draws over it.
    AddRect(list, 0, {28, 0, 8, 8}, {0, 0, 0, 255});
    ASSERT_EQ(list.batches.size(), 2u);  // the two textured quads share one batch
    Show(list);
    EXPECT_EQ(At(8, 16), (std::array{255, 0, 0}));
    auto half = At(56, 16);  // half blue over white
    EXPECT_NEAR(half[0], 127, 2);
    EXPECT_NEAR(half[1], 127, 2);
    EXPECT_EQ(half[2], 255);
    auto faded = At(8, 48);  // half red over white
    EXPECT_EQ(faded[0], 255);
    EXPECT_NEAR(faded[1], 127, 2);
    EXPECT_EQ(At(32, 4), (std::array{0, 0, 0}));
}

TEST_F(SdlRendererTest, AShapeWithAStrayUvDoesNotBlankTheTexturedOnes) {
    TextureId texture =
        renderer->CreateTexture(Bitmap::Filled(1, 1, 0xff0000ff), TextureFilter::Nearest);
    ASSERT_NE(texture, 0u);
    DrawList list;
    AddRect(list, texture, {0, 0, 64, 32}, kWhite);
    // A plain shape whose uv came out a hair beyond the texture, as rounding makes them.
    Vertex shape[4] = {{{0, 64}, {-1e-6f, 0}, {0, 0, 255, 255}},
                       {{64, 64}, {1, 0}, {0, 0, 255, 255}},
                       {{64, 32}, {1, 1.000001f}, {0, 0, 255, 255}},
                       {{0, 32}, {0, 1}, {0, 0, 255, 255}}};
    list.AddQuad(0, std::nullopt, shape);
    Show(list);
    EXPECT_EQ(At(32, 16), (std::array{255, 0, 0})) << "the textured rectangle is drawn";
    EXPECT_EQ(At(32, 48), (std::array{0, 0, 255}));
}

TEST_F(SdlRendererTest, TextureUpdatesStayInsideTheTexture) {
    TextureId texture =
        renderer->CreateTexture(Bitmap::Filled(2, 2, 0xff0000ff), TextureFilter::Nearest);
    DrawList list;
    AddRect(list, texture, {0, 0, 64, 64}, kWhite);
    renderer->UpdateTexture(texture, 1, 0, Bitmap::Filled(1, 1, 0x00ff00ff));
    // Overhanging updates are refused whole, not clipped onto the wrong texels.
    renderer->UpdateTexture(texture, 1, 1, Bitmap::Filled(2, 2, 0x0000ffff));
    renderer->UpdateTexture(texture, -1, 0, Bitmap::Filled(1, 1, 0x0000ffff));
    Show(list);
    EXPECT_EQ(At(48, 48), (std::array{0, 255, 0}));  // top right texel
    EXPECT_EQ(At(16, 48), (std::array{255, 0, 0}));
    EXPECT_EQ(At(48, 16), (std::array{255, 0, 0}));
    EXPECT_EQ(At(16, 16), (std::array{255, 0, 0}));
}

TEST_F(SdlRendererTest, StaleOrEmptyBatchesAreSkipped) {
    TextureId texture =
        renderer->CreateTexture(Bitmap::Filled(1, 1, 0xff0000ff), TextureFilter::Linear);
    EXPECT_EQ(renderer->LiveTextures(), 1u);
    renderer->DestroyTexture(texture);
    EXPECT_EQ(renderer->LiveTextures(), 0u);
    EXPECT_EQ(renderer->CreateTexture(Bitmap{}, TextureFilter::Linear), 0u);
    DrawList list;
    AddRect(list, texture, {0, 0, 64, 64}, kWhite);                        // destroyed
    AddRect(list, 0, {0, 0, 64, 64}, {0, 0, 0, 255}, Rect{10, 10, 0, 5});  // clipped to nothing
    list.batches.push_back({0, std::nullopt, 100, 6});                     // past the indices
    Show(list);
    EXPECT_EQ(At(32, 32), (std::array{255, 255, 255}));
}

}  // namespace
}  // namespace engine

/*
 * Loads sprites from bytes and from named resources, and checks their size in canvas units against
 * their texture size in pixels. Most tests use the fixture's fake decoder, whose counters and last
 * requested size show what reached it; one runs the SDL decoder on a host of its own. Loading is a
 * task that needs worker jobs and frames to finish, so the tests pump both until a result arrives.
 */
#include "engine/ui/sprite_loader.h"

#include <fstream>

#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/io/temporary_folder.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

// The fake decoder does not read these bytes: it returns a 64 by 32 bitmap unless damaged is set.
const Bytes kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0};
// The root element carries no width or height, so the size has to come from the load options.
Bytes Svg() {
    std::string text = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    return Bytes(text.begin(), text.end());
}

class SpriteLoaderTest : public UITest {};

TEST_F(SpriteLoaderTest, DecodesPicturesAndRasterisesArtAtItsShownPixelSize) {
    auto png = Await(LoadSprite(kPng, {.pixelsPerUnit = 2, .border = {4, 0, 4, 0}}));
    ASSERT_TRUE(png.Ok()) << png.ErrorText();
    // At two pixels a unit, the decoder's 64 by 32 pixels show as 32 by 16 units.
    EXPECT_EQ((*png)->NativeSize(), (Vec2{32, 16}));
    EXPECT_EQ((*png)->Border(), (SpriteBorder{8, 0, 8, 0}));  // canvas units become pixels
    EXPECT_EQ(host.Recorder().TextureSize((*png)->TextureHandle()), (Vec2{64, 32}));

    // Art shown at 50 by 25 units on a screen of two pixels a unit is rasterised at 100 by 50.
    auto svg = Await(LoadSprite(Svg(), {.size = {50, 25}, .pixelsPerUnit = 2}));
    ASSERT_TRUE(svg.Ok()) << svg.ErrorText();
    EXPECT_EQ(images.lastSize, (Vec2{100, 50}));
    EXPECT_EQ((*svg)->NativeSize(), (Vec2{50, 25}));
}

TEST(SpriteLoaderRealTest, TheHostsDecoderRasterisesArtForTheScreen) {
    // Declared before the host, which holds a pointer to it, so that it is destroyed last.
    SdlImageDecoder decoder;
    HeadlessHost host{{.images = &decoder}};
    Runtime runtime{host, {}};
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
        "<rect width=\"20\" height=\"10\" fill=\"#1f6f6a\"/></svg>";
    // Declared before the scope because the task writes to it by reference.
    std::optional<Result<std::shared_ptr<Sprite>>> sprite;
    TaskScope scope;
    // The lambda captures nothing: it is a temporary that is gone before the task finishes. The
    // bytes are a parameter, which the coroutine keeps in its own frame.
    scope.Start([](Bytes bytes, std::optional<Result<std::shared_ptr<Sprite>>>& out) -> Task<> {
        out.emplace(co_await LoadSprite(std::move(bytes), {.size = {20, 10}, .pixelsPerUnit = 3}));
    }(Bytes(text.begin(), text.end()), sprite));
    // Stops after ten rounds, so a load that never ends fails the test instead of hanging it.
    for (int i = 0; i < 10 && !sprite; ++i) {
        runtime.GetScheduler().DrainWorkers();
        runtime.Frame();
    }
    ASSERT_TRUE(sprite && sprite->Ok()) << (sprite ? sprite->ErrorText() : "not done");
    EXPECT_EQ(host.Recorder().TextureSize((**sprite)->TextureHandle()), (Vec2{60, 30}));
    EXPECT_EQ((**sprite)->NativeSize(), (Vec2{20, 10}));
}

TEST_F(SpriteLoaderTest, RefusesWhatIsNotAPictureOrBreaksTheBounds) {
    // The runtime may already hold textures, so refused loads are measured against this count.
    std::size_t textures = host.Recorder().LiveTextures();
    std::string text = "GIF89a";
    EXPECT_FALSE(Await(LoadSprite(Bytes(text.begin(), text.end()), {})).Ok());
    EXPECT_FALSE(Await(LoadSprite(Svg(), {})).Ok());  // art needs its size
    // This asks for 5000 × 2 = 10000 pixels across. The check on rasterised below shows that the
    // refusal comes before any drawing.
    EXPECT_FALSE(Await(LoadSprite(Svg(), {.size = {5000, 10}, .pixelsPerUnit = 2})).Ok());
    EXPECT_EQ(images.rasterised, 0);
    // The fake now claims 64 by 64 pixels but supplies 16 bytes, so the loader has to compare size
    // with data.
    images.damaged = true;
    EXPECT_FALSE(Await(LoadSprite(kPng, {})).Ok());
    EXPECT_EQ(host.Recorder().LiveTextures(), textures);
}

TEST_F(SpriteLoaderTest, BuiltInArtIsSharedByNameAndPixelSize) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "art");
    {
        Bytes svg = Svg();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before anything loads it.
        std::ofstream(folder / "art" / "star.svg", std::ios::binary)
            .write(reinterpret_cast<const char*>(svg.data()),
                   static_cast<std::streamsize>(svg.size()));
    }
    UIAssets& assets = runtime.System<UISystem>().Assets();
    assets.SetResources(Resources(folder.Path()));
    // Two asking at once, and one later: one load serves them all.
    std::shared_ptr<Sprite> meanwhile;
    TaskScope scope;
    scope.Start([](UIAssets& assets, std::shared_ptr<Sprite>& out) -> Task<> {
        out = co_await assets.GetSprite("art/star", {.size = {20, 20}, .pixelsPerUnit = 2});
    }(assets, meanwhile));
    auto first = Await(assets.GetSprite("art/star", {.size = {20, 20}, .pixelsPerUnit = 2}));
    auto again = Await(assets.GetSprite("art/star", {.size = {20, 20}, .pixelsPerUnit = 2}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, meanwhile);
    EXPECT_EQ(images.rasterised, 1);
    // The same name and unit size at another density is a separate sprite, rasterised at 20 × 3 =
    // 60 pixels a side.
    auto larger = Await(assets.GetSprite("art/star", {.size = {20, 20}, .pixelsPerUnit = 3}));
    ASSERT_TRUE(larger);
    EXPECT_NE(larger, first);
    EXPECT_EQ(images.lastSize, (Vec2{60, 60}));
    // A missing resource gives a null sprite here, where LoadSprite would report failure through
    // its Result.
    EXPECT_EQ(Await(assets.GetSprite("art/missing", {.size = {20, 20}})), nullptr);
}

}  // namespace
}  // namespace engine

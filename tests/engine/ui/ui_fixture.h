#pragma once

// What the drawing tests share: a headless runtime with a UI system, a canvas that scales 540 by
// 960 design units to a 1080 by 1920 screen (two pixels a unit), and fake decoders whose
// measures are exact. The fake font's glyphs are half as wide as its pixel size and 0.7 high;
// its line is 1.2 of the size, with 0.8 above the baseline. Bold glyphs are 0.6 wide.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_assets.h"

namespace engine {

class FakeFace : public FontFace {
public:
    FakeFace(int size, bool bold) : _size(size), _bold(bold) {}
    int PixelSize() const override { return _size; }
    int Ascent() const override { return _size * 8 / 10; }
    int Descent() const override { return -_size * 2 / 10; }
    int LineSkip() const override { return _size * 12 / 10; }
    std::optional<GlyphMetrics> Metrics(char32_t c) override {
        if (c == 0x1F600) return std::nullopt;  // a glyph the font lacks
        int advance = _bold ? _size * 6 / 10 : _size / 2;
        if (c == ' ' || c == '\n') return GlyphMetrics{0, 0, 0, 0, advance};
        return GlyphMetrics{0, advance, 0, _size * 7 / 10, advance};
    }
    int Kerning(char32_t, char32_t) override { return 0; }
    AlphaBitmap Render(char32_t c) override {
        auto metrics = Metrics(c);
        int width = metrics->maxX - metrics->minX, height = metrics->maxY - metrics->minY;
        return {width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
    }

private:
    int _size;
    bool _bold;
};

class FakeFonts : public FontRasterizer {
public:
    Result<std::unique_ptr<FontFace>> Open(std::shared_ptr<const std::vector<std::uint8_t>> file,
                                           int pixelSize) override {
        ++opened;
        std::string name(file->begin(), file->end());
        if (name == "broken") return Error{"not a font"};
        return std::unique_ptr<FontFace>(std::make_unique<FakeFace>(pixelSize, name == "bold"));
    }
    int opened = 0;
};

class FakeImages : public ImageDecoder {
public:
    Result<Bitmap> Decode(std::span<const std::uint8_t>, ImageLimits) override {
        ++decoded;
        if (damaged) return Bitmap{64, 64, std::vector<std::uint8_t>(16)};
        return Bitmap::Filled(64, 32, 0xFFFFFFFF);
    }
    Result<Bitmap> RasterizeSvg(std::span<const std::uint8_t>, int width, int height) override {
        ++rasterised;
        lastSize = {static_cast<float>(width), static_cast<float>(height)};
        return Bitmap::Filled(width, height, 0xFFFFFFFF);
    }
    int decoded = 0, rasterised = 0;
    bool damaged = false;
    Vec2 lastSize;
};

class UITest : public ::testing::Test {
protected:
    UITest() {
        runtime.AddSystem<UISystem>(runtime);
        UIAssets& assets = runtime.System<UISystem>().Assets();
        assets.AddFont("fonts/Medium.ttf", {'m', 'e', 'd', 'i', 'u', 'm'});
        assets.AddFont("fonts/Bold.ttf", {'b', 'o', 'l', 'd'});
        Node& root = runtime.Scenes().PersistentScene().CreateRoot("Canvas");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>().SetReferenceResolution({540, 960});
        runtime.Frame();
    }
    // A child of the canvas of a size in design units, centred.
    Node& Child(std::string name, Vec2 size, Node* parent = nullptr) {
        Node& node = (parent ? *parent : canvas->GetNode()).AddChild(std::move(name));
        node.Transform().Place({0.5f, 0.5f}, size);
        return node;
    }
    std::shared_ptr<Texture> MakeTexture(int width, int height) {
        Renderer& renderer = host.GetRenderer();
        TextureId id = renderer.CreateTexture(Bitmap::Filled(width, height, 0xFFFFFFFF),
                                              TextureFilter::Linear);
        return std::make_shared<Texture>(renderer, id, width, height);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame();
    }
    // Runs a task to its end through the frames and worker jobs it waits for.
    template <typename T>
    T Await(Task<T> task) {
        std::optional<T> result;
        TaskScope scope;
        scope.Start([](Task<T> task, std::optional<T>& result) -> Task<> {
            result.emplace(co_await std::move(task));
        }(std::move(task), result));
        for (int i = 0; i < 20 && !result; ++i) {
            runtime.GetScheduler().DrainWorkers();
            runtime.Frame();
        }
        EXPECT_TRUE(result.has_value());
        return std::move(*result);
    }

    FakeFonts fonts;
    FakeImages images;
    HeadlessHost host{{.width = 1080, .height = 1920, .images = &images, .fonts = &fonts}};
    Runtime runtime{host, {}};
    Canvas* canvas = nullptr;
};

}  // namespace engine

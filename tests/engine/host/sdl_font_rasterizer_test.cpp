#include "engine/host/sdl/sdl_font_rasterizer.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::shared_ptr<const std::vector<std::uint8_t>> StagedFont() {
    auto resources = Resources::BesideProgram();
    if (!resources) return nullptr;
    auto bytes = resources->Read("fonts/Medium");
    if (!bytes) return nullptr;
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
}

// Coverage summed over one row of a glyph, rows from the top.
int RowCoverage(const AlphaBitmap& glyph, int row) {
    int sum = 0;
    for (int x = 0; x < glyph.width; ++x) sum += glyph.alpha[row * glyph.width + x];
    return sum;
}

class SdlFontRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = StagedFont();
        ASSERT_TRUE(file) << "the font is staged beside the test program";
    }
    SdlFontRasterizer fonts;
    std::shared_ptr<const std::vector<std::uint8_t>> file;
};

TEST_F(SdlFontRasterizerTest, MetricsScaleWithThePixelSize) {
    auto small = fonts.Open(file, 20);
    auto large = fonts.Open(file, 40);
    ASSERT_TRUE(small) << small.ErrorText();
    ASSERT_TRUE(large) << large.ErrorText();
    EXPECT_EQ((*small)->PixelSize(), 20);
    EXPECT_GT((*small)->Ascent(), 0);
    EXPECT_LT((*small)->Descent(), 0);
    EXPECT_GE((*small)->LineSkip(), (*small)->Ascent() - (*small)->Descent());
    EXPECT_NEAR((*large)->Ascent(), 2 * (*small)->Ascent(), 2);

    auto h = (*large)->Metrics(U'h');
    ASSERT_TRUE(h);
    EXPECT_GT(h->advance, 0);
    EXPECT_EQ(h->minY, 0);  // sits on the baseline
    EXPECT_GT(h->maxY, 0);
    auto p = (*large)->Metrics(U'p');
    ASSERT_TRUE(p);
    EXPECT_LT(p->minY, 0);  // the descender goes below it
    auto space = (*large)->Metrics(U' ');
    ASSERT_TRUE(space);
    EXPECT_GT(space->advance, 0);
    // A script the font does not cover has no glyph rather than the font's box.
    EXPECT_FALSE((*large)->Metrics(U'\u4e00'));
    EXPECT_EQ((*large)->Kerning(U'\u4e00', U'A'), 0);
}

TEST_F(SdlFontRasterizerTest, GlyphsCoverTheirMetricsBoxTopRowFirst) {
    auto face = fonts.Open(file, 48);
    ASSERT_TRUE(face) << face.ErrorText();
    for (char32_t c : {U'T', U'L', U'g', U'\u00c9'}) {
        auto metrics = (*face)->Metrics(c);
        ASSERT_TRUE(metrics);
        AlphaBitmap glyph = (*face)->Render(c);
        EXPECT_EQ(glyph.width, metrics->maxX - metrics->minX);
        EXPECT_EQ(glyph.height, metrics->maxY - metrics->minY);
        ASSERT_EQ(glyph.alpha.size(), static_cast<std::size_t>(glyph.width * glyph.height));
        // The box is tight: ink reaches its first and last rows.
        EXPECT_GT(RowCoverage(glyph, 0), 0) << static_cast<int>(c);
        EXPECT_GT(RowCoverage(glyph, glyph.height - 1), 0) << static_cast<int>(c);
    }
    // T is wide at the top and narrow at the foot; L the other way round.
    AlphaBitmap t = (*face)->Render(U'T');
    AlphaBitmap l = (*face)->Render(U'L');
    EXPECT_GT(RowCoverage(t, 1), 2 * RowCoverage(t, t.height - 2));
    EXPECT_GT(RowCoverage(l, l.height - 2), 2 * RowCoverage(l, 1));
    EXPECT_TRUE((*face)->Render(U' ').alpha.empty());
}

TEST_F(SdlFontRasterizerTest, BadFontsAndSizesAreErrors) {
    auto garbage = std::make_shared<const std::vector<std::uint8_t>>(64, std::uint8_t{7});
    EXPECT_FALSE(fonts.Open(garbage, 20));
    EXPECT_FALSE(fonts.Open(std::make_shared<const std::vector<std::uint8_t>>(), 20));
    EXPECT_FALSE(fonts.Open(nullptr, 20));
    EXPECT_FALSE(fonts.Open(file, 0));
    EXPECT_FALSE(fonts.Open(file, 100000));
}

TEST_F(SdlFontRasterizerTest, FacesWorkOnWorkerThreadsAndOutliveTheCallersCopy) {
    auto shared = fonts.Open(file, 24);
    ASSERT_TRUE(shared);
    std::weak_ptr<const std::vector<std::uint8_t>> watched = file;
    file.reset();  // the face keeps the bytes FreeType reads lazily
    EXPECT_FALSE(watched.expired());
    std::atomic<int> drawn = 0;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Two threads share a face; two open faces of their own at the same time.
            std::unique_ptr<FontFace> own;
            if (t % 2) own = std::move(fonts.Open(watched.lock(), 18 + t).Value());
            FontFace& face = own ? *own : **shared;
            for (char32_t c = U'A'; c <= U'z'; ++c) {
                drawn += !face.Render(c).alpha.empty();
                (void)face.Kerning(c, U'V');
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_GT(drawn, 4 * 50);
}

}  // namespace
}  // namespace engine

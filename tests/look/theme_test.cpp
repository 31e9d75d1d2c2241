/*
 * Checks the values the look is built on: colours, contrast, minimum sizes, and the size and
 * slices of the art. No app is started; the tests question the current theme, the palette table
 * and the art lookup directly, and the first one also reads the staged palette file to compare it
 * with the table.
 */
#include "look/theme.h"

#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "look/art.h"

namespace hm::look {
namespace {

// The staged palette file, read here on its own, must be what the theme holds.
TEST(ThemeTest, ColoursAreThoseOfTheArtsPalette) {
    auto resources = engine::Resources::BesideProgram();
    ASSERT_TRUE(resources.Ok()) << resources.ErrorText();
    auto bytes = resources->Read("art/palette.txt");
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorText();
    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    // The whole line has to match: "teal #14595E" yields the name "teal" and the digits "14595E",
    // while a blank line, or one with anything after the sixth digit, is passed over.
    static const std::regex kLine(R"(([a-z_]+) #([0-9A-Fa-f]{6}))");
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, kLine)) continue;
        // Entries are compared by position, so file and table must keep the same order. This stops
        // a longer file before it indexes past the table; the count after the loop catches a
        // shorter one.
        ASSERT_LT(count, PaletteEntries().size());
        const PaletteEntry& entry = PaletteEntries()[count++];
        EXPECT_EQ(entry.name, match[1].str());
        EXPECT_EQ(entry.color, engine::Color::Hex(std::stoul(match[2].str(), nullptr, 16)))
            << entry.name;
    }
    EXPECT_EQ(count, PaletteEntries().size());
    EXPECT_EQ(CurrentTheme().palette.teal, engine::Color::Hex(0x14595E));
}

TEST(ThemeTest, EveryTextColourKeepsFourAndAHalfToOneOnItsSurface) {
    const Theme& theme = CurrentTheme();
    // Listed by hand: a new surface is not checked until it is added here.
    for (Surface surface : {Surface::Paper, Surface::PaperShade, Surface::Teal, Surface::Coral,
                            Surface::Gold, Surface::Ice, Surface::Grey}) {
        // 4.5 to 1 is the WCAG AA minimum for text of normal size.
        EXPECT_GE(ContrastRatio(theme.TextOn(surface), theme.Fill(surface)), 4.5f)
            << "surface " << static_cast<int>(surface);
    }
    // The lighter tops of the buttons' faces, where the labels also sit.
    const Palette& p = theme.palette;
    EXPECT_GE(ContrastRatio(theme.TextOn(Surface::Coral), p.coralLight), 4.5f);
    EXPECT_GE(ContrastRatio(theme.TextOn(Surface::Gold), p.goldLight), 4.5f);
    EXPECT_GE(ContrastRatio(theme.TextOn(Surface::Grey), p.grey), 4.5f);
    // The ratio itself: the extremes, and the pair that rules white out on coral.
    EXPECT_NEAR(ContrastRatio(p.white, engine::Color::Black()), 21, 0.01);
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
    // 1.05 / 0.05 = 21, and a colour on itself gives 1.
    EXPECT_NEAR(ContrastRatio(p.ink, p.ink), 1, 0.001);
    EXPECT_LT(ContrastRatio(p.white, p.coral), 4.5f);
}

TEST(ThemeTest, TouchTargetsAndReadableTextHaveTheirFloor) {
    const Theme& theme = CurrentTheme();
    for (float height : {theme.touch.mainButton, theme.touch.button, theme.touch.iconButton,
                         theme.touch.closeButton})
        EXPECT_GE(height, theme.touch.minimum);
    // The floor has a floor of its own, otherwise lowering it together with the buttons would
    // still pass.
    EXPECT_GE(theme.touch.minimum, 110);
    EXPECT_GE(theme.Size(TextStyle::Caption), 32);
}

TEST(ThemeTest, ArtIsKnownWithItsSizeAndSlices) {
    auto panel = FindArt("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->size, (engine::Vec2{192, 192}));
    EXPECT_TRUE(panel->Sliced());
    EXPECT_EQ(panel->bottom, 56);  // slices.txt reads left, top, right, bottom
    auto coin = FindArt("icon_coin");
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->Sliced());
    EXPECT_FALSE(FindArt("no_such_art"));
}

}  // namespace
}  // namespace hm::look

/*
 * Builds pairs of plain pictures, paints blots on the second one and checks which complaints
 * CheckFairness returns for a given list of points. Both pictures start out identical, so the
 * painted pixels are the only differences. An empty result means the pair is fair, and each broken
 * rule is recognised by a fragment of its message. Rewording a message in the checker can
 * therefore fail these tests.
 */
#include "fairness_check.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

constexpr uint32_t kGrass = 0xff60a040;

Image Field() {
    Image image(kPictureWidth, kPictureHeight);
    std::fill(image.pixels.begin(), image.pixels.end(), kGrass);
    return image;
}

// Fills size by size pixels from the top left corner, the right and bottom ends excluded. Bounds
// are not checked, so the blot must lie inside the picture.
void Paint(Image& image, int left, int top, int size, uint32_t colour) {
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) image.pixels[y * image.width + x] = colour;
    }
}

// A difference centred at pixel (cx, cy).
DifferencePoint At(int id, int cx, int cy) {
    return PointAt(id, cx, cy);
}

TEST(FairnessCheck, PointsAreSquareCentresInUnitsFromTheBottomLeft) {
    // One unit is 80 pixels and y is measured from the bottom: x is 200 / 80 = 2.5, and in a
    // picture 924 pixels high y is (924 - 824) / 80 = 1.25. The square reaches 80 pixels each way
    // from the centre, so left is 200 - 80 = 120 and top is 824 - 80 = 744.
    DifferencePoint point = At(1, 200, 824);
    EXPECT_DOUBLE_EQ(point.x, 2.5);
    EXPECT_DOUBLE_EQ(point.y, 1.25);
    PixelSquare square = SquareOf(point);
    EXPECT_EQ(square.left, 120);
    EXPECT_EQ(square.top, 744);
    EXPECT_EQ(square.right, 280);
    EXPECT_EQ(square.bottom, 904);
}

TEST(FairnessCheck, AcceptsVisibleChangesInsideSeparateSquares) {
    Image a = Field(), b = Field();
    // The blot covers pixels 170 to 229 both ways, well within the square's 120 to 280.
    Paint(b, 170, 170, 60, 0xff202020);  // a dark blot in the square around (200, 200)
    Paint(b, 570, 470, 60, 0xffffffff);
    std::vector<DifferencePoint> points = {At(1, 200, 200), At(2, 600, 500)};
    EXPECT_TRUE(CheckFairness(a, b, points).empty());
}

TEST(FairnessCheck, FindsEachBrokenRule) {
    struct Case {
        const char* name;
        std::vector<DifferencePoint> points;
        void (*change)(Image&);
        const char* expected;
    };
    // Each row breaks a rule by its numbers. The wide change starts at x = 110 while its square
    // starts at 120. The overlapping squares span 120 to 280 and 220 to 380 across, and also meet
    // vertically. A centre at x = 40 puts the left edge at -40. The small blot has 100 pixels,
    // against 3600 for the accepted size.
    const Case cases[] = {
        {"a change outside its square",
         {At(1, 200, 200)},
         [](Image& b) { Paint(b, 170, 170, 60, 0xff202020), Paint(b, 900, 600, 2, 0xff202020); },
         "outside every square"},
        {"a change wider than its square",
         {At(1, 200, 200)},
         [](Image& b) { Paint(b, 110, 150, 60, 0xff202020); },
         "outside every square"},
        {"overlapping squares",
         {At(1, 200, 200), At(2, 300, 250)},
         [](Image& b) { Paint(b, 170, 170, 60, 0xff202020), Paint(b, 270, 220, 60, 0xff202020); },
         "overlap"},
        {"a square beyond the edge",
         {At(1, 40, 200)},
         [](Image& b) { Paint(b, 10, 170, 60, 0xff202020); },
         "leaves the picture"},
        {"a change too small to see",
         {At(1, 200, 200)},
         [](Image& b) { Paint(b, 195, 195, 10, 0xff202020); },
         "needed"},
        // Red for green of the same brightness: only players who see the hues could find it.
        {"a change in hue alone",
         {At(1, 200, 200)},
         [](Image& b) { Paint(b, 170, 170, 60, 0xffa08a40); },
         "needed"},
    };
    for (const auto& c : cases) {
        Image a = Field(), b = Field();
        c.change(b);
        auto problems = CheckFairness(a, b, c.points);
        ASSERT_FALSE(problems.empty()) << c.name;
        bool found = false;
        // Looks through all the problems, because one change can break more than one rule and the
        // expected message need not come first.
        for (const auto& problem : problems) found |= problem.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << problems.front();
    }
}

TEST(FairnessCheck, ToleratesSmallStepsOnlyWhenAsked) {
    Image a = Field(), b = Field();
    Paint(b, 170, 170, 60, 0xff202020);
    // Raises the lowest colour byte of one pixel in the top row from 0x40 to 0x42. The step of 2
    // counts as a change when no tolerance is given, but stays within the tolerance of 3 used
    // below.
    b.pixels[10] += 2;  // coding noise far from the square
    std::vector<DifferencePoint> points = {At(1, 200, 200)};
    EXPECT_FALSE(CheckFairness(a, b, points).empty());
    EXPECT_TRUE(CheckFairness(a, b, points, 3).empty());
}

}  // namespace
}  // namespace backend

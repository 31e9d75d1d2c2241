#pragma once

// The fairness rules of a level, checked on the rendered pixels of its two pictures: every
// difference lies inside its 2 by 2 square, the squares lie inside the picture and never
// overlap, nothing outside them differs, and each one shows in brightness, not in hue alone.

#include <span>
#include <string>
#include <vector>

#include "image.h"

namespace backend {

// One difference as the points file gives it: the centre of its square in reference units,
// origin at the bottom-left corner, y upward.
struct DifferencePoint {
    int id = 0;
    double x = 0;
    double y = 0;
};

struct PixelSquare {
    int left, top, right, bottom;  // right and bottom exclusive
};

inline constexpr int kSquarePixels = 2 * kPixelsPerUnit;
// A difference must change at least this share of its square's pixels by more than
// kVisibleGreyStep in grey, so that it shows to players who cannot tell the hues apart.
inline constexpr double kVisibleShare = 0.015;
inline constexpr int kVisibleGreyStep = 24;

PixelSquare SquareOf(const DifferencePoint& point);
bool Overlaps(const PixelSquare& a, const PixelSquare& b);
DifferencePoint PointAt(int id, double centreX, double centreY);

// The pixels of the square that differ by more than kVisibleGreyStep in grey.
int VisiblePixels(const Image& a, const Image& b, const PixelSquare& square);

// Answers one line for each broken rule, none for a fair level. A pixel differs when one of
// its channels differs by more than `tolerance` (0 for pictures straight from the renderer; a
// little more for decoded JPEG).
std::vector<std::string> CheckFairness(const Image& a, const Image& b,
                                       std::span<const DifferencePoint> points, int tolerance = 0);

}  // namespace backend

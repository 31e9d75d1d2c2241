/*
 * Compares two rendered pictures with the list of their differences and gathers a message for each
 * problem found. Points become pixel squares first; each square is then tested for position,
 * overlap and visible change, and a last pass over all pixels looks for changes that no square
 * covers. Apart from a mismatch in size, a problem does not stop the checks, so one call can
 * report several.
 */
#include "fairness_check.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace backend {
namespace {

// The largest step among the four bytes of a pixel, alpha included, so a change in a single
// channel is enough to count.
int ChannelStep(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int step =
            std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
        most = std::max(most, step);
    }
    return most;
}

}  // namespace

bool Overlaps(const PixelSquare& a, const PixelSquare& b) {
    // With right and bottom exclusive, squares that only share an edge do not overlap: one ending
    // at 160 and one starting at 160 pass.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelSquare SquareOf(const DifferencePoint& point) {
    // Points count y upward and pixels count it downward, hence the subtraction. Point (2, 3) has
    // its pixel centre at (160, 684), so its square runs from (80, 604) to (240, 764). PointAt is
    // the way back.
    int cx = static_cast<int>(std::lround(point.x * kPixelsPerUnit));
    int cy = static_cast<int>(std::lround(kPictureHeight - point.y * kPixelsPerUnit));
    int half = kSquarePixels / 2;
    return {cx - half, cy - half, cx + half, cy + half};
}

DifferencePoint PointAt(int id, double centreX, double centreY) {
    return {id, centreX / kPixelsPerUnit, (kPictureHeight - centreY) / kPixelsPerUnit};
}

int VisiblePixels(const Image& a, const Image& b, const PixelSquare& square) {
    int count = 0;
    // The square is cut to both pictures because At does not check its arguments; the part outside
    // adds nothing to the count.
    for (int y = std::max(0, square.top); y < std::min(a.height, square.bottom); ++y) {
        for (int x = std::max(0, square.left); x < std::min(a.width, square.right); ++x) {
            if (std::abs(Grey(a.At(x, y)) - Grey(b.At(x, y))) > kVisibleGreyStep) ++count;
        }
    }
    return count;
}

std::vector<std::string> CheckFairness(const Image& a, const Image& b,
                                       std::span<const DifferencePoint> points, int tolerance) {
    std::vector<std::string> problems;
    if (a.width != b.width || a.height != b.height) {
        problems.push_back(fmt::format("the pictures differ in size: {}x{} and {}x{}", a.width,
                                       a.height, b.width, b.height));
        // The loops below index both pictures by the size of the first, so they cannot run on
        // unequal ones.
        return problems;
    }
    std::vector<PixelSquare> squares;
    for (const auto& point : points) squares.push_back(SquareOf(point));

    for (size_t i = 0; i < squares.size(); ++i) {
        const auto& s = squares[i];
        if (s.left < 0 || s.top < 0 || s.right > a.width || s.bottom > a.height) {
            problems.push_back(fmt::format("difference {} ({:.2f}, {:.2f}) leaves the picture",
                                           points[i].id, points[i].x, points[i].y));
        }
        for (size_t j = i + 1; j < squares.size(); ++j) {
            if (Overlaps(s, squares[j])) {
                problems.push_back(
                    fmt::format("differences {} and {} overlap", points[i].id, points[j].id));
            }
        }
        // With squares of 160 by 160 pixels this comes to 384 of 25600.
        int needed = static_cast<int>(std::ceil(kVisibleShare * kSquarePixels * kSquarePixels));
        int visible = VisiblePixels(a, b, s);
        if (visible < needed) {
            problems.push_back(
                fmt::format("difference {} changes {} pixels in brightness, {} needed",
                            points[i].id, visible, needed));
        }
    }

    int strays = 0;
    int firstX = 0, firstY = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // The tolerance matters only here; the brightness test above uses its own fixed step.
            if (ChannelStep(a.At(x, y), b.At(x, y)) <= tolerance) continue;
            bool inside = false;
            for (const auto& s : squares) {
                if (x >= s.left && x < s.right && y >= s.top && y < s.bottom) {
                    inside = true;
                    break;
                }
            }
            if (!inside && strays++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (strays > 0) {
        problems.push_back(
            fmt::format("{} pixels differ outside every square, the first at ({}, {})", strays,
                        firstX, firstY));
    }
    return problems;
}

}  // namespace backend

#include "level_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "scene.h"
#include "scene_composer.h"
#include "theme.h"

namespace backend {
namespace {

// JPEG codes pictures in blocks of 8 pixels: a change kept this far inside its square leaves
// the neighbouring squares and the rest of the picture untouched after encoding.
constexpr int kBlockMargin = 8;

bool Apply(DifferenceKind kind, const Theme& theme, double difficulty, Random& random,
           Placed& object) {
    switch (kind) {
        case DifferenceKind::Removed:
            object.removed = true;
            return true;
        case DifferenceKind::Swapped: {
            std::vector<char32_t> kindred;
            for (const auto& prop : theme.zones[object.zone].props) {
                if (prop.kin == object.kin && prop.emoji != object.emoji) {
                    kindred.push_back(prop.emoji);
                }
            }
            if (kindred.empty()) return false;
            object.emoji = kindred[random.Below(static_cast<int>(kindred.size()))];
            return true;
        }
        case DifferenceKind::Mirrored:
            if (!object.mirrors) return false;
            object.mirrored = !object.mirrored;
            return true;
        case DifferenceKind::Resized:
            object.height *=
                random.Chance(0.5) ? 0.6 + 0.15 * difficulty : 1.45 - 0.17 * difficulty;
            return true;
        case DifferenceKind::Recoloured:
            object.recoloured = true;
            return true;
    }
    return false;
}

DifferenceKind PickKind(double d, Random& random) {
    const double weights[] = {3 - 1.5 * d, 2.5 - d, 0.2 + 2 * d, 0.8 + 1.5 * d, 2};
    double total = 0;
    for (double w : weights) total += w;
    double pick = random.Unit() * total;
    for (int i = 0; i < 5; ++i) {
        pick -= weights[i];
        if (pick < 0) return static_cast<DifferenceKind>(i);
    }
    return DifferenceKind::Recoloured;
}

PixelSquare Clip(const Box& box) {
    return {std::max(0, static_cast<int>(std::floor(box.left))),
            std::max(0, static_cast<int>(std::floor(box.top))),
            std::min(kPictureWidth, static_cast<int>(std::ceil(box.right))),
            std::min(kPictureHeight, static_cast<int>(std::ceil(box.bottom)))};
}

// Tries one change of one object; on success answers its square and applies it to `target`.
std::optional<PixelSquare> TryChange(const Scene& base, Scene& target, size_t index,
                                     DifferenceKind kind, double difficulty, Random& random,
                                     const std::vector<PixelSquare>& accepted) {
    Placed changed = base.objects[index];
    if (!Apply(kind, *base.theme, difficulty, random, changed)) return std::nullopt;
    Box before = BoundsOf(base.objects[index]), after = BoundsOf(changed);
    Box both = {std::min(before.left, after.left) - 2, std::min(before.top, after.top) - 2,
                std::max(before.right, after.right) + 2, std::max(before.bottom, after.bottom) + 2};
    PixelSquare region = Clip(both);
    int limit = kSquarePixels - 2 * kBlockMargin;
    if (region.right - region.left > limit + 4 || region.bottom - region.top > limit + 4) {
        return std::nullopt;
    }
    // A change that reaches into a square already taken can only be unfair; drawing it would
    // be wasted.
    for (const auto& other : accepted) {
        if (Overlaps(region, other)) return std::nullopt;
    }
    Scene trial = base;
    trial.objects[index] = changed;
    Image a = RenderRegion(base, region), b = RenderRegion(trial, region);
    int left = region.right, top = region.bottom, right = region.left - 1, bottom = region.top - 1;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            left = std::min(left, x + region.left);
            right = std::max(right, x + region.left);
            top = std::min(top, y + region.top);
            bottom = std::max(bottom, y + region.top);
        }
    }
    if (right < left || right - left + 1 > limit || bottom - top + 1 > limit) return std::nullopt;
    // The square may sit anywhere that holds the change with the margin and stays inside the
    // picture: centred if it can, else pushed aside, away from the squares already taken.
    int xLow = std::max(0, right + 1 + kBlockMargin - kSquarePixels);
    int xHigh = std::min(kPictureWidth - kSquarePixels, left - kBlockMargin);
    int yLow = std::max(0, bottom + 1 + kBlockMargin - kSquarePixels);
    int yHigh = std::min(kPictureHeight - kSquarePixels, top - kBlockMargin);
    if (xLow > xHigh || yLow > yHigh) return std::nullopt;
    std::optional<PixelSquare> free;
    for (int x : {(xLow + xHigh) / 2, xLow, xHigh}) {
        for (int y : {(yLow + yHigh) / 2, yLow, yHigh}) {
            PixelSquare square = {x, y, x + kSquarePixels, y + kSquarePixels};
            if (std::none_of(accepted.begin(), accepted.end(),
                             [&](const PixelSquare& other) { return Overlaps(square, other); })) {
                free = square;
                break;
            }
        }
        if (free) break;
    }
    if (!free) return std::nullopt;
    PixelSquare square = *free;
    // A quarter above the least, so that picture coding cannot take it below.
    int needed = static_cast<int>(kVisibleShare * kSquarePixels * kSquarePixels * 1.25);
    if (VisiblePixels(a, b, {0, 0, a.width, a.height}) < needed) return std::nullopt;
    target.objects[index] = changed;
    return square;
}

}  // namespace

Level MakeLevel(const LevelPlan& plan) {
    const auto& themes = Themes();
    const Theme& theme = themes[static_cast<size_t>(plan.theme) % themes.size()];
    Random random(plan.seed);
    Level best;
    for (int attempt = 0; attempt < 12; ++attempt) {
        Random composing = random.Fork("scene");
        Random changing = random.Fork("changes");
        // Each new try packs the scene a little fuller, which leaves more room for changes.
        Scene base = ComposeScene(theme, composing, plan.crowding * (1 + 0.15 * attempt));
        PrepareScenery(base);
        Scene up = base, down = base;
        std::vector<size_t> order(base.objects.size());
        std::vector<double> keys(base.objects.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
            // Easy levels change the big objects in front, hard ones the small ones behind.
            keys[i] = changing.Unit() + (0.5 - plan.difficulty) * base.objects[i].height / 60;
        }
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return keys[a] > keys[b]; });

        Level level;
        level.theme = theme.name;
        std::vector<PixelSquare> accepted;
        for (size_t index : order) {
            if (static_cast<int>(accepted.size()) == plan.differences) break;
            // The kind the difficulty favours first, then the others, so that no fair change
            // of a well-placed object is missed.
            DifferenceKind first = PickKind(plan.difficulty, changing);
            for (int tries = 0; tries < 5; ++tries) {
                DifferenceKind kind =
                    static_cast<DifferenceKind>((static_cast<int>(first) + tries) % 5);
                Scene& target = changing.Chance(0.5) ? up : down;
                auto square =
                    TryChange(base, target, index, kind, plan.difficulty, changing, accepted);
                if (!square) continue;
                accepted.push_back(*square);
                level.kinds.push_back(kind);
                int id = static_cast<int>(accepted.size());
                level.points.push_back(PointAt(id, (square->left + square->right) / 2.0,
                                               (square->top + square->bottom) / 2.0));
                break;
            }
        }
        if (static_cast<int>(accepted.size()) < plan.differences) {
            if (level.points.size() > best.points.size()) {
                level.up = RenderScene(up);
                level.down = RenderScene(down);
                best = std::move(level);
            }
            continue;
        }
        level.up = RenderScene(up);
        level.down = RenderScene(down);
        auto problems = CheckFairness(level.up, level.down, level.points);
        if (problems.empty()) return level;
        std::fprintf(stderr, "harrowmere-backend: redrawing an unfair %s level: %s\n",
                     theme.name.c_str(), problems.front().c_str());
    }
    // Not met in practice with the themes as they are. The short level goes back so that the
    // caller can tell, and refuse it.
    std::fprintf(stderr, "harrowmere-backend: a %s level has only %zu of %d differences\n",
                 theme.name.c_str(), best.points.size(), plan.differences);
    if (best.up.pixels.empty()) {
        best.up = Image(kPictureWidth, kPictureHeight);
        best.down = best.up;
    }
    return best;
}

}  // namespace backend

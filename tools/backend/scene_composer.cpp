/*
 * Fills a scene zone by zone with randomly picked props that do not crowd each other, then sorts
 * everything back to front. Each zone has a target count and a limited number of tries, so a tight
 * zone may end up with fewer objects. Uses of an emoji are counted across all zones, but crowding
 * is checked only within one. A rejected try has still used up its draws, so changing a draw or a
 * test alters the objects that follow.
 */
#include "scene_composer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "emoji_atlas.h"

namespace backend {
namespace {

double AspectOf(char32_t emoji) {
    // A glyph the atlas lacks counts as square.
    const EmojiBitmap* glyph = EmojiAtlas::Shared().Find(emoji);
    return glyph ? static_cast<double>(glyph->width) / glyph->height : 1.0;
}

// Both distances must be small. Two square objects 100 pixels high, at spacing 1, crowd when their
// centres are under 100 apart and their baselines under 60, so one may stand partly behind
// another.
bool Crowds(const Placed& a, const Placed& b, double spacing) {
    double wa = a.height * AspectOf(a.emoji), wb = b.height * AspectOf(b.emoji);
    double dx = std::abs(a.x - b.x), dy = std::abs(a.baseline - b.baseline);
    return dx < (wa + wb) / 2 * spacing && dy < (a.height + b.height) / 2 * 0.6;
}

}  // namespace

Scene ComposeScene(const Theme& theme, Random random, double crowding) {
    Scene scene;
    // Only the address is kept, so the theme must outlive the scene.
    scene.theme = &theme;
    scene.scenerySeed = random.Next();
    std::map<char32_t, int> uses;
    for (size_t z = 0; z < theme.zones.size(); ++z) {
        const Zone& zone = theme.zones[z];
        if (zone.props.empty()) continue;
        // With 4 to 6 objects and crowding 1.5, the rounded target is 6, 8 or 9.
        int count = static_cast<int>(std::lround(
            (zone.minCount + random.Below(zone.maxCount - zone.minCount + 1)) * crowding));
        // The square root shares the squeeze between both directions: four times the objects
        // halves the spacing.
        double spacing = zone.spacing / std::sqrt(crowding);
        std::vector<Placed> placed;
        for (int attempt = 0; attempt < count * 20 && static_cast<int>(placed.size()) < count;
             ++attempt) {
            const Prop& prop = zone.props[random.Below(static_cast<int>(zone.props.size()))];
            // The same emoji twice is fine, three times looks like a pattern.
            if (uses[prop.emoji] >= 2) continue;
            double depth = random.Unit();
            // Things come in groups (a flock, a pile of crates), which reads as a place.
            const Placed* neighbour = !placed.empty() && random.Chance(zone.grouping)
                                          ? &placed[random.Below(static_cast<int>(placed.size()))]
                                          : nullptr;
            if (neighbour && zone.bottom > zone.top) {
                // For a standing neighbour this undoes the baseline formula below. In a zone from
                // 0.6 to 0.9, a neighbour at 0.75 has depth 0.5, so the new object gets 0.35 to
                // 0.65. A zone without height is skipped, as it would divide by zero.
                double near =
                    (neighbour->baseline / kPictureHeight - zone.top) / (zone.bottom - zone.top);
                depth = std::clamp(near + random.Between(-0.15, 0.15), 0.0, 1.0);
            }
            double scale = zone.farScale + (zone.nearScale - zone.farScale) * depth;
            Placed object;
            object.emoji = prop.emoji;
            object.height = prop.size * kPixelsPerUnit * scale * random.Between(0.9, 1.1);
            object.baseline = kPictureHeight * (zone.top + (zone.bottom - zone.top) * depth);
            // Insetting by half the width keeps the whole object inside the zone; one too wide for
            // it is given up.
            double halfWide = object.height * AspectOf(prop.emoji) / 2;
            double left = kPictureWidth * zone.left + halfWide;
            double right = kPictureWidth * zone.right - halfWide;
            if (right <= left) continue;
            object.x = random.Between(left, right);
            if (neighbour) {
                double side = random.Chance(0.5) ? -1 : 1;
                object.x = std::clamp(neighbour->x + side * halfWide * random.Between(1.3, 2.4),
                                      left, right);
            }
            object.haze = zone.haze * (1 - depth);
            object.hazeColour = theme.hazeColour;
            object.shadow = zone.shadow;
            object.layer = zone.layer;
            object.zone = static_cast<int>(z);
            object.kin = prop.kin;
            object.mirrors = prop.mirrors;
            object.mirrored = prop.mirrors && random.Chance(0.4);
            // For a hanging object the zone gave the top edge, so its height is added to reach the
            // bottom. The test after it drops objects that would stick out above the picture.
            if (zone.hangs) object.baseline += object.height;
            if (object.baseline - object.height < 0) continue;
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const Placed& other) { return Crowds(object, other, spacing); })) {
                continue;
            }
            ++uses[prop.emoji];
            // This may move the vector's storage, so neighbour must not be used past this point.
            placed.push_back(object);
        }
        scene.objects.insert(scene.objects.end(), placed.begin(), placed.end());
    }
    // Back to front; the index breaks ties so that the order does not rest on the sort.
    std::vector<size_t> order(scene.objects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Placed &pa = scene.objects[a], &pb = scene.objects[b];
        if (pa.layer != pb.layer) return pa.layer < pb.layer;
        if (pa.baseline != pb.baseline) return pa.baseline < pb.baseline;
        return a < b;
    });
    std::vector<Placed> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(scene.objects[i]);
    scene.objects = std::move(sorted);
    return scene;
}

}  // namespace backend

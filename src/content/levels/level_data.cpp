/*
 * Gives a level screen the pictures and the points of one level. The static name builders fix the
 * three asset names, the constructor stores them, and each getter passes its name to `ReadAsset`,
 * which reads on a worker from the bundle or, for the default first level, from the built-in
 * resources. The names and the flag must agree, because the built-in fallback understands only
 * names that start with the built-in prefix. Nothing read is stored here, so each call to a getter
 * reads its asset again.
 */
#include "content/levels/level_data.h"

#include <fmt/format.h>

#include "content/download/content_names.h"
#include "content/levels/built_in_resources.h"
#include "engine/async/scheduler.h"
#include "engine/async/when.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/sprite_loader.h"

namespace hm {
namespace {

constexpr std::string_view BuiltInPrefix = "DefaultLevel/Level";

// The length is compared first because the subtraction is unsigned: for "1" and "Up" it would wrap
// round and `substr` would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

LevelAssetNames LevelAssetNames::ForMainLevel(int level, const std::string& path) {
    // Level 1 with path "1" gives "DefaultLevel/Level1Up", "DefaultLevel/Level1Down" and
    // "DefaultLevel/Level1", without extensions. Level 7 with path "7" gives
    // "assets/sprites/game/level7up.jpg" and its siblings.
    if (level < 2) {
        std::string base = std::string(BuiltInPrefix) + path;
        return {base + "Up", base + "Down", base};
    }
    std::string base = "assets/sprites/game/level" + path;
    return {base + "up.jpg", base + "down.jpg", base + ".json"};
}

LevelAssetNames LevelAssetNames::ForDailyLevel(const std::string& path) {
    // Unlike a main level's names, these have no "level" before the path and end in a single
    // letter: path "x" gives "assets/sprites/game/xu.jpg" and "xd.jpg".
    std::string base = "assets/sprites/game/" + path;
    return {base + "u.jpg", base + "d.jpg", base + ".json"};
}

LevelData::LevelData(BundlePtr bundle, std::string levelName,
                     std::shared_ptr<ILevelTimeData> levelTimeData, IBoostersData* boostersData,
                     std::string upImagePath, std::string downImagePath, std::string pointsPath,
                     bool isDefaultFirstLevel)
    : LevelTimeData(std::move(levelTimeData)),
      BoostersData(boostersData),
      Name(std::move(levelName)),
      _bundle(std::move(bundle)),
      _upImagePath(std::move(upImagePath)),
      _downImagePath(std::move(downImagePath)),
      _pointsPath(std::move(pointsPath)),
      _isDefaultFirstLevel(isDefaultFirstLevel) {}

engine::Result<engine::Bytes> LevelData::ReadBuiltIn(const std::string& name) {
    return ReadBuiltIn(BuiltInResources(), name);
}

engine::Result<engine::Bytes> LevelData::ReadBuiltIn(const engine::Resources& resources,
                                                     const std::string& name) {
    // A resource staged under the exact name wins; the bundle is opened only when this read fails.
    if (auto file = resources.Read(name)) return file;
    // "DefaultLevel/Level1Up" is the asset "assets/sprites/game/level1up.jpg" of the staged
    // bundle "levels/1.corvane3d".
    std::string_view rest(name);
    if (rest.substr(0, BuiltInPrefix.size()) != BuiltInPrefix) {
        return engine::Error{fmt::format("no built-in asset {}", name)};
    }
    rest.remove_prefix(BuiltInPrefix.size());
    // The points name has no ending of its own, so ".json" stands unless a picture ending is
    // found: "DefaultLevel/Level1" leaves "1" and reads "level1.json" in the bundle.
    std::string suffix = ".json";
    if (EndsWith(rest, "Up")) {
        rest.remove_suffix(2);
        suffix = "up.jpg";
    } else if (EndsWith(rest, "Down")) {
        rest.remove_suffix(4);
        suffix = "down.jpg";
    }
    std::string path(rest);
    // The remainder becomes part of a resource name, so it must pass as a plain file name before
    // it is used.
    if (!IsSafeFileName(path)) return engine::Error{fmt::format("no built-in asset {}", name)};
    auto archive = resources.Read("levels/" + path + ".corvane3d");
    if (!archive) return engine::Error{archive.ErrorText()};
    auto bundle = engine::Bundle::Open(std::move(*archive));
    if (!bundle) return engine::Error{bundle.ErrorText()};
    return bundle->Read("assets/sprites/game/level" + path + suffix);
}

engine::Task<engine::Result<engine::Bytes>> LevelData::ReadAsset(std::string name) const {
    if (_isDefaultFirstLevel) {
        // Copied into the call here: the application's state is for the main thread only.
        co_return co_await engine::RunOnWorker(
            [resources = BuiltInResources(), name] { return ReadBuiltIn(resources, name); });
    }
    if (!_bundle) co_return engine::Error{"the level has no bundle"};
    // The worker gets its own copy of the pointer and of the name, so the read does not reach back
    // into this object from another thread.
    BundlePtr bundle = _bundle;
    co_return co_await engine::RunOnWorker([bundle, name] { return bundle->Read(name); });
}

// Both an unreadable asset and an undecodable one end as null; only the second is logged here.
engine::Task<std::shared_ptr<engine::Sprite>> LevelData::LoadPicture(std::string name) const {
    auto bytes = co_await ReadAsset(name);
    if (!bytes) co_return nullptr;
    // Art (built-in pictures may be drawn) is rasterised at the width a picture takes on the
    // design screen, in the proportions of the board's reference picture.
    engine::SpriteLoadOptions options{
        .size = {1080.0f, 1080.0f * kPictureUnitsHigh / kPictureUnitsWide}};
    auto sprite = co_await engine::LoadSprite(std::move(*bytes), options);
    if (!sprite) {
        engine::Log::Warning("[Level] The picture {} is unreadable: {}", name, sprite.ErrorText());
        co_return nullptr;
    }
    co_return std::move(*sprite);
}

engine::Task<LevelData::Sprites> LevelData::GetSprites() const {
    // Read and decoded side by side on two workers: one after the other, the level would wait
    // for both pictures' decoding and for twice as many frames of hand-overs.
    std::vector<engine::Task<std::shared_ptr<engine::Sprite>>> loads;
    // The order of the two pushes decides which picture is which: index 0 becomes the upper one
    // and index 1 the lower.
    loads.push_back(LoadPicture(_upImagePath));
    loads.push_back(LoadPicture(_downImagePath));
    std::vector<std::shared_ptr<engine::Sprite>> both = co_await engine::WhenAll(std::move(loads));
    co_return Sprites{std::move(both[0]), std::move(both[1])};
}

engine::Task<engine::Result<std::vector<PointData>>> LevelData::GetPointsData() const {
    auto bytes = co_await ReadAsset(_pointsPath);
    if (!bytes) co_return engine::Error{bytes.ErrorText()};
    // With strict names on, the parse may refuse a file for its field names; the error then
    // reaches the caller as text, as a failed read does.
    auto root = engine::FromJson<PointsRoot>(engine::AsText(*bytes), {.strictNames = true});
    if (!root) co_return engine::Error{root.ErrorText()};
    co_return std::move(root->points);
}

engine::Task<bool> LevelData::HasDifferences() const {
    auto points = co_await GetPointsData();
    // A failed read and an empty list both answer false, so a caller that needs the reason has to
    // ask `GetPointsData`.
    co_return points && !points->empty();
}

}  // namespace hm

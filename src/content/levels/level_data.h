#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/bundle_loader.h"
#include "content/levels/points_data.h"
#include "engine/assets/resources.h"
#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/ui/sprite.h"

namespace hm {

class IBoostersData;

// A level's time rules: the countdown it starts with and what one wrong tap takes off it.
class ILevelTimeData {
public:
    using Span = std::chrono::duration<double>;
    virtual ~ILevelTimeData() = default;
    virtual Span LevelTime() const = 0;
    virtual void SetLevelTime(Span value) = 0;
    virtual Span MissClickTime() const = 0;
    virtual void SetMissClickTime(Span value) = 0;
};

class LevelTimeData : public ILevelTimeData {
public:
    LevelTimeData() = default;
    LevelTimeData(Span levelTime, Span missClickTime)
        : _levelTime(levelTime), _missClickTime(missClickTime) {}

    Span LevelTime() const override { return _levelTime; }
    void SetLevelTime(Span value) override { _levelTime = value; }
    Span MissClickTime() const override { return _missClickTime; }
    void SetMissClickTime(Span value) override { _missClickTime = value; }

private:
    Span _levelTime{};
    Span _missClickTime{};
};

// The names of a level's three assets: the points file and the two pictures.
struct LevelAssetNames {
    std::string upImage;
    std::string downImage;
    std::string points;

    // Main level `level` with path `path`: built in below level 2, else inside its bundle.
    static LevelAssetNames ForMainLevel(int level, const std::string& path);
    // A daily stage or a bonus level, inside its bundle.
    static LevelAssetNames ForDailyLevel(const std::string& path);
};

// One playable level as the level screens receive it: its name, time rules and booster stock,
// and its two pictures and points file, inside an opened bundle or built in (the first level).
// The record does not own the bundle's lifetime beyond its own: the flow that fetched the
// bundle lets go of it before it asks for the next one.
class LevelData {
public:
    LevelData(BundlePtr bundle, std::string levelName,
              std::shared_ptr<ILevelTimeData> levelTimeData, IBoostersData* boostersData,
              std::string upImagePath, std::string downImagePath, std::string pointsPath,
              bool isDefaultFirstLevel);

    std::shared_ptr<ILevelTimeData> LevelTimeData;
    IBoostersData* BoostersData;
    std::string Name;

    // The upper and the lower picture, decoded off the main thread. A missing or undecodable
    // picture is none (null) in its place, not an error.
    using Sprites = std::pair<std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>>;
    engine::Task<Sprites> GetSprites() const;
    // The differences in file order; an error for a missing or malformed points file.
    engine::Task<engine::Result<std::vector<PointData>>> GetPointsData() const;
    // Whether the points file reads and holds a difference: a level without is not played.
    engine::Task<bool> HasDifferences() const;

    bool IsDefaultFirstLevel() const { return _isDefaultFirstLevel; }
    const std::string& UpImagePath() const { return _upImagePath; }
    const std::string& DownImagePath() const { return _downImagePath; }
    const std::string& PointsPath() const { return _pointsPath; }

    // An asset's bytes: from the bundle, or for the first level from the built-in resources.
    // Those are staged as the resource files of their names or, where there are none, as the
    // built-in bundle "levels/<path>.corvane3d" with a main level's asset names.
    static engine::Result<engine::Bytes> ReadBuiltIn(const engine::Resources& resources,
                                                     const std::string& name);
    static engine::Result<engine::Bytes> ReadBuiltIn(const std::string& name);

private:
    engine::Task<std::shared_ptr<engine::Sprite>> LoadPicture(std::string name) const;
    engine::Task<engine::Result<engine::Bytes>> ReadAsset(std::string name) const;
    // Reads the asset where it runs: meant for a worker.
    std::function<engine::Result<engine::Bytes>()> AssetReader(std::string name) const;

    BundlePtr _bundle;
    std::string _upImagePath;
    std::string _downImagePath;
    std::string _pointsPath;
    bool _isDefaultFirstLevel;
    // The points once read, shared by the copies of this level's data.
    std::shared_ptr<std::optional<std::vector<PointData>>> _pointsRead;
};

}  // namespace hm

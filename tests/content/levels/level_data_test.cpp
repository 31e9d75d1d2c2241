/*
 * Checks how a level finds its parts: `LevelAssetNames` turns the kind of level into entry names,
 * and `LevelData` looks those names up in a zip bundle or, for the first level, in the built-in
 * resources. The bundles are made in memory from name and content pairs, so a test decides exactly
 * which entry is absent or damaged. Points are parsed strictly and report failure, while a picture
 * that cannot be had is just an empty half of the pair.
 */
#include "content/levels/level_data.h"

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/levels/built_in_resources.h"

namespace hm {
namespace {

class LevelDataTest : public ContentTest {
protected:
    // The times are fixed at 120 and 30 seconds. A null `bundle` goes together with `builtIn` set.
    LevelData Level(BundlePtr bundle, const LevelAssetNames& names, bool builtIn = false) {
        return LevelData(
            std::move(bundle), "Level 7",
            std::make_shared<LevelTimeData>(std::chrono::seconds(120), std::chrono::seconds(30)),
            nullptr, names.upImage, names.downImage, names.points, builtIn);
    }
    // The opened result is dereferenced unchecked, so `assets` has to make a valid zip.
    BundlePtr Bundle(const std::vector<std::pair<std::string, std::string>>& assets) {
        auto opened = engine::Bundle::Open(engine::MakeZip(assets));
        return std::make_shared<const engine::Bundle>(std::move(*opened));
    }
};

TEST_F(LevelDataTest, AssetNamesFollowTheKindOfLevel) {
    // Level 1 gets resource names without an ending; later levels get lower-case bundle entries
    // with one. Daily pictures end in "u" and "d" instead of "up" and "down", and have no "level"
    // before the name.
    auto first = LevelAssetNames::ForMainLevel(1, "1");
    EXPECT_EQ(first.points, "DefaultLevel/Level1");
    EXPECT_EQ(first.upImage, "DefaultLevel/Level1Up");
    EXPECT_EQ(first.downImage, "DefaultLevel/Level1Down");
    auto main = LevelAssetNames::ForMainLevel(7, "7");
    EXPECT_EQ(main.points, "assets/sprites/game/level7.json");
    EXPECT_EQ(main.upImage, "assets/sprites/game/level7up.jpg");
    EXPECT_EQ(main.downImage, "assets/sprites/game/level7down.jpg");
    auto daily = LevelAssetNames::ForDailyLevel("daily_20260615_2");
    EXPECT_EQ(daily.upImage, "assets/sprites/game/daily_20260615_2u.jpg");
    EXPECT_EQ(daily.downImage, "assets/sprites/game/daily_20260615_2d.jpg");
}

TEST_F(LevelDataTest, PointsKeepTheFileOrderAndNamesAreStrict) {
    auto names = LevelAssetNames::ForMainLevel(7, "7");
    // Both points carry id 4, and both must survive: a repeated id neither replaces the earlier
    // point nor fails the file.
    auto level = Level(Bundle({{names.points, R"({"points": [{"id": 4, "x": 1.5, "y": 2},
                                                           {"id": 4, "x": 17.9, "y": 0}]})"}}),
                       names);
    auto points = Run(level.GetPointsData());
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 2u);
    EXPECT_FLOAT_EQ((*points)[0].x, 1.5f);
    EXPECT_FLOAT_EQ((*points)[1].x, 17.9f);

    struct Case {
        const char* text;
        bool ok;
    };
    // An empty list is a valid answer. A key in the wrong case, a number written as a string and a
    // text that is not JSON each fail the whole read, so no partly filled points come through.
    for (Case c :
         {Case{R"({"points": []})", true}, Case{R"({"points": [{"id": 1, "X": 1}]})", false},
          Case{R"({"points": [{"id": 1, "x": "1"}]})", false}, Case{"<html>", false}}) {
        SCOPED_TRACE(c.text);
        auto result = Run(Level(Bundle({{names.points, c.text}}), names).GetPointsData());
        EXPECT_EQ(result.Ok(), c.ok);
    }
    // The bundle opens well but lacks the points entry, which also counts as a failure.
    EXPECT_FALSE(Run(Level(Bundle({{"other", "{}"}}), names).GetPointsData()));
}

TEST_F(LevelDataTest, AMissingOrUnreadablePictureIsNoneWithoutAnError) {
    auto names = LevelAssetNames::ForMainLevel(7, "7");
    // The bundle has no entry for the lower picture, so the second sprite is missing while the
    // first loads at its own 4 by 3 size.
    auto level = Level(Bundle({{names.upImage, Picture(4, 3)}}), names);
    auto sprites = Run(level.GetSprites());
    ASSERT_TRUE(sprites.first);
    EXPECT_EQ(sprites.first->Region().Size(), engine::Vec2(4, 3));
    EXPECT_FALSE(sprites.second);

    // Here the upper entry exists but does not decode. The two pictures are independent: the lower
    // one still arrives.
    auto broken =
        Level(Bundle({{names.upImage, "JFIF?"}, {names.downImage, Picture(2, 2)}}), names);
    sprites = Run(broken.GetSprites());
    EXPECT_FALSE(sprites.first);
    EXPECT_TRUE(sprites.second);
}

TEST_F(LevelDataTest, TheFirstLevelIsReadFromTheBuiltInBundle) {
    engine::TemporaryFolder resources;
    ASSERT_TRUE(engine::CreateFolders(resources / "levels"));
    auto bundle =
        engine::MakeZip({{"assets/sprites/game/level1.json", R"({"points": [{"id": 1}]})"},
                         {"assets/sprites/game/level1up.jpg", Picture(1, 1)}});
    ASSERT_TRUE(engine::WriteFileAtomically(resources / "levels/1.corvane3d", bundle));
    SetBuiltInResources(engine::Resources(resources.Path()));
    auto names = LevelAssetNames::ForMainLevel(1, "1");
    // With no bundle, "DefaultLevel/Level1" has to be found as "level1.json" inside
    // levels/1.corvane3d. Its point has just an id, which shows that x and y may be left out.
    auto level = Level(nullptr, names, true);
    auto points = Run(level.GetPointsData());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->size(), 1u);
    auto sprites = Run(level.GetSprites());
    EXPECT_TRUE(sprites.first);
    EXPECT_FALSE(sprites.second);
    EXPECT_FALSE(LevelData::ReadBuiltIn("DefaultLevel/Level1Down"));
    // Climbing out by way of the level name yields nothing.
    EXPECT_FALSE(LevelData::ReadBuiltIn("DefaultLevel/Level../../x"));
}

}  // namespace
}  // namespace hm

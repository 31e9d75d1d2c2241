/*
 * Follows a level from its theme to its packed bundle. PlanOf turns a level reference into a plan,
 * MakeLevel turns the plan into two pictures and their difference points, and BundleOf packs those
 * into bytes; the tests enter this chain at different stages. CheckFairness judges both raw
 * pictures and pictures that went through JPEG coding. Counts and themes are tested on the plan
 * alone, without making a level.
 */
#include "level_maker.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bundle_test_support.h"
#include "emoji_atlas.h"
#include "level_bundles.h"
#include "theme.h"

namespace backend {
namespace {

TEST(LevelMaker, EveryThemeHasFiftyObjectsTheFontDraws) {
    for (const auto& theme : Themes()) {
        // A set, so an emoji that several props or zones share counts once towards the fifty.
        std::set<char32_t> drawn;
        for (const auto& zone : theme.zones) {
            for (const auto& prop : zone.props) {
                EXPECT_TRUE(EmojiAtlas::Shared().Find(prop.emoji))
                    << theme.name << " has no glyph for U+" << std::hex
                    << static_cast<unsigned>(prop.emoji);
                drawn.insert(prop.emoji);
            }
        }
        EXPECT_GE(drawn.size(), 50u) << theme.name;
    }
}

TEST(LevelMaker, EveryThemeMakesFairLevelsAlsoAfterPictureCoding) {
    std::set<DifferenceKind> kinds;
    for (int theme = 0; theme < static_cast<int>(Themes().size()); ++theme) {
        for (double difficulty : {0.0, 1.0}) {
            // The seed depends on the theme alone, so the easy and the hard level of a theme start
            // from the same seed and differ in difficulty.
            LevelPlan plan{.theme = theme,
                           .differences = 10,
                           .difficulty = difficulty,
                           .seed = SeedOf("fair") + static_cast<uint64_t>(theme)};
            Level level = MakeLevel(plan);
            SCOPED_TRACE(level.theme + (difficulty > 0 ? ", hard" : ", easy"));
            ASSERT_EQ(level.points.size(), 10u);
            auto problems = CheckFairness(level.up, level.down, level.points);
            // The message is evaluated on failure alone, so front() is never called on an empty
            // list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            // The game sees the JPEG pictures: every block away from a difference codes
            // alike, so not a pixel there may differ.
            Image up = DecodeJpeg(EncodeJpeg(level.up)), down = DecodeJpeg(EncodeJpeg(level.down));
            auto coded = CheckFairness(up, down, level.points);
            EXPECT_TRUE(coded.empty()) << coded.front();
            kinds.insert(level.kinds.begin(), level.kinds.end());
        }
    }
    EXPECT_EQ(kinds.size(), 5u) << "some kind of difference is never made";
}

TEST(LevelMaker, TheSamePlanMakesTheSameBundle) {
    LevelRef level{LevelFamily::Daily, "daily_20240229_3"};
    auto plan = PlanOf(level, 1000);
    ASSERT_TRUE(plan);
    // The level is made afresh for each bundle, so both the making and the packing must repeat
    // exactly; reusing one Level would test the packing alone.
    Bytes first = BundleOf(level, MakeLevel(*plan));
    Bytes second = BundleOf(level, MakeLevel(*plan));
    // Two empty bundles would also be equal, so emptiness is ruled out first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    LevelRef next{LevelFamily::Daily, "daily_20240229_2"};
    EXPECT_NE(BundleOf(next, MakeLevel(*PlanOf(next, 1000))), first);
}

TEST(LevelMaker, DifferenceCountsFollowTheFamily) {
    struct Case {
        LevelRef level;
        int least, most;
    };
    // Equal bounds demand a fixed count, the others allow a range: main level 2 must plan exactly
    // 6 differences, level 600 may plan 9 or 10.
    const Case cases[] = {
        {{LevelFamily::Main, "1"}, 5, 5},
        {{LevelFamily::Main, "2"}, 6, 6},
        {{LevelFamily::Main, "15"}, 9, 9},
        {{LevelFamily::Main, "600"}, 9, 10},
        {{LevelFamily::Daily, "daily_20260101_1"}, 7, 10},
        {{LevelFamily::Daily, "daily_20261231_3"}, 7, 10},
        {{LevelFamily::Bonus, "202612"}, 15, 15},
    };
    for (const auto& c : cases) {
        auto plan = PlanOf(c.level, 1000);
        ASSERT_TRUE(plan) << c.level.path;
        EXPECT_GE(plan->differences, c.least) << c.level.path;
        EXPECT_LE(plan->differences, c.most) << c.level.path;
    }
    // Neighbouring main levels, and the stages of a day, never share a theme.
    for (int n = 1; n < 40; ++n) {
        EXPECT_NE(PlanOf({LevelFamily::Main, std::to_string(n)}, 1000)->theme,
                  PlanOf({LevelFamily::Main, std::to_string(n + 1)}, 1000)->theme);
    }
    // Stage 3 of one day against stage 1 of the next, so the rule is also tested across a change
    // of date.
    EXPECT_NE(PlanOf({LevelFamily::Daily, "daily_20260101_3"}, 1000)->theme,
              PlanOf({LevelFamily::Daily, "daily_20260102_1"}, 1000)->theme);
}

TEST(LevelMaker, EveryBonusLevelOfAYearFindsRoomForFifteen) {
    for (int month = 1; month <= 12; ++month) {
        // Adding the month to 202700 keeps it two digits wide: month 1 gives 202701 and month 12
        // gives 202712.
        auto plan = PlanOf({LevelFamily::Bonus, std::to_string(202700 + month)}, 1000);
        Level level = MakeLevel(*plan);
        EXPECT_EQ(level.points.size(), 15u) << level.theme << " in month " << month;
    }
}

TEST(LevelMaker, BonusLevelsHoldFifteenDifferencesInTheirBundle) {
    LevelRef level{LevelFamily::Bonus, "202402"};
    Level made = MakeLevel(*PlanOf(level, 1000));
    auto entries = ReadBundle(BundleOf(level, made));
    ASSERT_EQ(entries.size(), 3u);
    const Bytes& points = entries["assets/sprites/game/202402.json"];
    auto json = nlohmann::json::parse(points.begin(), points.end());
    ASSERT_EQ(json["points"].size(), 15u);
    for (const auto& point : json["points"]) {
        EXPECT_TRUE(point["id"].is_number_integer());
        EXPECT_GE(point["x"].get<double>(), 1.0);
        EXPECT_LE(point["x"].get<double>(), kUnitsWide - 1.0);
        EXPECT_GE(point["y"].get<double>(), 1.0);
        EXPECT_LE(point["y"].get<double>(), kUnitsHigh - 1.0);
    }
    Image up = DecodeJpeg(entries["assets/sprites/game/202402u.jpg"]);
    Image down = DecodeJpeg(entries["assets/sprites/game/202402d.jpg"]);
    EXPECT_EQ(up.width, kPictureWidth);
    EXPECT_EQ(down.height, kPictureHeight);
    // The pictures come out of the bundle and the points from the level before packing, so damage
    // done on the way shows here.
    EXPECT_TRUE(CheckFairness(up, down, made.points).empty());
}

}  // namespace
}  // namespace backend

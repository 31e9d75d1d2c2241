/*
 * Asks the catalogue for keys directly, without a server, and checks the returned bodies by
 * parsing their JSON or unpacking their bundles. The fixture uses the default remote configuration
 * with the full set of levels, while the last two tests build smaller catalogues to show that
 * names and level count follow the constructor's arguments. Several tests follow a name found in
 * one object to the next, so a listing and the content it points to have to agree.
 */
#include "content_catalogue.h"

#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bundle_test_support.h"

namespace backend {
namespace {

// Text that is not valid JSON makes parse throw, which fails the test that asked for it.
nlohmann::json Json(const ContentObject& object) {
    return nlohmann::json::parse(object.body.begin(), object.body.end());
}

class ContentCatalogueTest : public testing::Test {
protected:
    ContentCatalogue catalogue{DefaultRemoteConfig()};
};

TEST_F(ContentCatalogueTest, TheLevelOrderRunsFromTheLastLevelDownToTheFirst) {
    auto order = catalogue.Find("Glimmora/BundlesAndroid/order_harrowmere2.json");
    ASSERT_TRUE(order);
    auto levels = Json(*order)["Levels"];
    // Positions count down as the index goes up: index 0 holds level 1000 and index 999 holds
    // level 1, so position is 1000 minus the index.
    ASSERT_EQ(levels.size(), 1000u);
    EXPECT_EQ(levels[0]["position"], 1000);
    EXPECT_EQ(levels[0]["path"], "1000");
    EXPECT_EQ(levels[999]["position"], 1);
    EXPECT_EQ(levels[999]["path"], "1");
    EXPECT_EQ(levels[999]["date"], "2024-01-01 00:00:00");
}

TEST_F(ContentCatalogueTest, AMonthFileNamesAStageForEveryDayAndItsBonusLevel) {
    auto month = catalogue.Find("Glimmora/DailyChallengesAndroid/2024-2.json");
    ASSERT_TRUE(month);
    auto json = Json(*month);
    // The id is the year times 100 plus the month: 2024 * 100 + 2 = 202402.
    EXPECT_EQ(json["bonus_level"]["bonus_level_id"], 202402);
    ASSERT_EQ(json["challenges"].size(), 29u);  // a leap year
    // Days are stored from index 0, so index 28 is the 29th, a day that February has only in a
    // leap year.
    auto day29 = json["challenges"][28]["levels"];
    ASSERT_EQ(day29.size(), 3u);
    EXPECT_EQ(day29[0]["challenge_level_1"], "daily_20240229_1");
    EXPECT_EQ(day29[2]["challenge_level_3"], "daily_20240229_3");
    // Each id it names is served.
    for (int stage = 1; stage <= 3; ++stage) {
        // The stage number is part of the property name but the array starts at 0: stage 2 is read
        // from day29[1]["challenge_level_2"].
        std::string id = day29[stage - 1][fmt::format("challenge_level_{}", stage)];
        auto entries = ReadBundle(
            catalogue.Find("Glimmora/DailyChallengesAndroid/Content/" + id + ".corvane3d")->body);
        EXPECT_EQ(entries.size(), 3u);
        EXPECT_TRUE(entries.contains("assets/sprites/game/" + id + "u.jpg"));
        EXPECT_TRUE(entries.contains("assets/sprites/game/" + id + "d.jpg"));
        EXPECT_TRUE(entries.contains("assets/sprites/game/" + id + ".json"));
    }
}

TEST_F(ContentCatalogueTest, MainBundlesNameTheirAssetsAfterTheLevel) {
    auto bundle = catalogue.Find("Glimmora/BundlesAndroid/17.corvane3d");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->contentType, "application/zip");
    auto entries = ReadBundle(bundle->body);
    // Checked before the lookups below, because operator[] on a map adds an empty entry for a
    // missing name and would change the count.
    ASSERT_EQ(entries.size(), 3u);
    const Bytes& points = entries["assets/sprites/game/level17.json"];
    // Wraps the bytes in a ContentObject with no content type just to reuse the Json helper.
    EXPECT_EQ(Json({points, ""})["points"].size(), 9u);
    // Decoding shows that the entry is a readable JPEG as well as having the right name; the width
    // is checked on one picture and the height on the other.
    EXPECT_EQ(DecodeJpeg(entries["assets/sprites/game/level17up.jpg"]).width, 1432);
    EXPECT_EQ(DecodeJpeg(entries["assets/sprites/game/level17down.jpg"]).height, 924);
}

TEST_F(ContentCatalogueTest, TheBuiltInFirstLevelIsTheServedOne) {
    std::ifstream file(BUILT_IN_LEVEL_ONE, std::ios::binary);
    ASSERT_TRUE(file) << BUILT_IN_LEVEL_ONE;
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of a variable.
    Bytes builtIn((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto served = catalogue.Find("Glimmora/BundlesAndroid/1.corvane3d");
    ASSERT_TRUE(served);
    // Compares byte for byte, so a change to how level 1 is drawn, encoded or packed also needs a
    // new built-in file.
    EXPECT_EQ(builtIn, served->body);
    auto entries = ReadBundle(builtIn);
    auto points = nlohmann::json::parse(entries["assets/sprites/game/level1.json"].begin(),
                                        entries["assets/sprites/game/level1.json"].end());
    EXPECT_EQ(points["points"].size(), 5u);
}

TEST_F(ContentCatalogueTest, ServesTheConfigurationsThePagesAndTheProbe) {
    auto config = catalogue.Find(kRemoteConfigKey);
    ASSERT_TRUE(config);
    auto json = Json(*config);
    // An exact count, so adding or removing a default setting means changing this number as well.
    EXPECT_EQ(json.size(), 23u);
    EXPECT_EQ(json["levels_order"], "order_harrowmere2.json");
    EXPECT_EQ(json["booster_set"], "1,0,1,0,1,0,1,0,0,1");
    EXPECT_DOUBLE_EQ(json["chest_interval_multiplier"].get<double>(), 1.08);

    auto quests = catalogue.Find("Glimmora/DailyQuestAndroid/daily_quest_config1.json");
    ASSERT_TRUE(quests);
    // Becomes true once one quest of the list has the good_day subtype; the others may have
    // different ones.
    bool goodDay = false;
    auto questList = Json(*quests)["dailyQuests"];
    ASSERT_GE(questList.size(), 5u);
    for (const auto& quest : questList) {
        EXPECT_TRUE(quest["questType"].is_string());
        EXPECT_GE(quest["repetitionCount"].get<int>(), 1);
        goodDay |= quest["subQuestType"] == "good_day";
    }
    EXPECT_TRUE(goodDay);

    // Page keys end with a slash and are matched in full: "site/terms" without it is among the
    // unknown keys in the next test.
    for (const char* page : {"site/terms/", "site/privacy/", "site/terms_jp/", "site/terms_ko/",
                             "site/privacy_jp/", "site/privacy_ko/", "site/store/"}) {
        auto found = catalogue.Find(page);
        ASSERT_TRUE(found) << page;
        EXPECT_NE(found->contentType.find("text/html"), std::string::npos);
    }
    EXPECT_TRUE(catalogue.Find(kProbeKey));
}

TEST_F(ContentCatalogueTest, KnowsNothingElse) {
    // Many of these are near misses of valid keys. Levels 0 and 1001 lie just outside the range,
    // "01" and "2024-03" carry a leading zero, month 13 and 30 February do not exist, and stage 4
    // follows the last stage of a day. A loose number parser would let some of them through.
    for (const char* key :
         {"", "Glimmora/", "Glimmora/BundlesAndroid/0.corvane3d",
          "Glimmora/BundlesAndroid/1001.corvane3d", "Glimmora/BundlesAndroid/01.corvane3d",
          "Glimmora/BundlesAndroid/5.zip", "Glimmora/BundlesAndroid/order_other.json",
          "Glimmora/DailyChallengesAndroid/2024-03.json",
          "Glimmora/DailyChallengesAndroid/2024-13.json",
          "Glimmora/DailyChallengesAndroid/Content/daily_20240230_1.corvane3d",
          "Glimmora/DailyChallengesAndroid/Content/daily_20240101_4.corvane3d",
          "Glimmora/BonusAndroid/202413.corvane3d", "Glimmora/BonusAndroid/abc.corvane3d",
          "Glimmora/DailyQuestAndroid/daily_quest_config2.json", "Glimmora/BundlesIOS/1.corvane3d",
          "site/terms", "site/other/", "../etc/passwd", "config/remote_config.json/x"}) {
        EXPECT_FALSE(catalogue.Find(key)) << key;
    }
}

TEST(ContentCatalogue, FollowsTheNamesOfAGivenRemoteConfiguration) {
    // The second argument is the number of levels: with 12, the order lists 12 entries and bundle
    // 13 is unknown, although the default catalogue would have it.
    ContentCatalogue catalogue(
        {{"levels_order", "order_short.json"}, {"daily_quest_config_name", "quests_b.json"}}, 12);
    auto order = catalogue.Find("Glimmora/BundlesAndroid/order_short.json");
    ASSERT_TRUE(order);
    EXPECT_EQ(Json(*order)["Levels"].size(), 12u);
    // The default name has to stop working once the configuration gives another one.
    EXPECT_FALSE(catalogue.Find("Glimmora/BundlesAndroid/order_harrowmere2.json"));
    EXPECT_TRUE(catalogue.Find("Glimmora/DailyQuestAndroid/quests_b.json"));
    EXPECT_FALSE(catalogue.Find("Glimmora/BundlesAndroid/13.corvane3d"));
    auto config = Json(*catalogue.Find(kRemoteConfigKey));
    EXPECT_EQ(config.size(), 2u) << "a given configuration is served as it is";
}

TEST(ContentCatalogue, ListsEveryKeyOfTheMonthsAskedFor) {
    ContentCatalogue catalogue(DefaultRemoteConfig(), 3);
    // The months are counted back from the given one, which is included: 2 months ending in March
    // 2024 are February and March.
    auto keys = catalogue.Keys(2, date::year{2024} / date::March);
    // 11 fixed keys, February (29 days) and March (31) with a bonus level each, 3 levels.
    EXPECT_EQ(keys.size(), 11u + (1 + 1 + 29 * 3) + (1 + 1 + 31 * 3) + 3);
    // A set drops duplicates, so equal sizes prove that no key is listed twice.
    std::set<std::string> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), keys.size());
    // Drawing every bundle would take long; the other keys and a bundle of each family do.
    for (const auto& key : keys) {
        // Bundles are skipped here because Find would have to produce each one.
        if (!key.ends_with(".corvane3d")) EXPECT_TRUE(catalogue.Find(key)) << key;
    }
    for (const char* key : {"Glimmora/BonusAndroid/202402.corvane3d",
                            "Glimmora/DailyChallengesAndroid/Content/daily_20240331_3.corvane3d",
                            "Glimmora/BundlesAndroid/3.corvane3d"}) {
        EXPECT_TRUE(distinct.contains(key)) << key;
    }
}

}  // namespace
}  // namespace backend

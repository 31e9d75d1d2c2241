/*
 * Exercises the path a JSON record takes from the fixture's server through `JsonLoader` into a
 * folder below `data`, and back from there on later loads. Each loader test drives a coroutine to
 * its end with `Run`, then compares three things: the parsed record, the requests the server
 * received and the files on disk. The last two tests use the same server and folders for the level
 * order and for clearing the caches.
 */
#include "content/levels/json_loader.h"

#include <gtest/gtest.h>

#include "content/content_fixture.h"
#include "content/levels/cache_folders.h"
#include "content/levels/level_order.h"

namespace hm {
namespace {

// `Fields` ties the JSON key "days" to the member.
struct Month {
    int days = 0;
    static constexpr auto Fields = engine::Fields(engine::Field("days", &Month::days));
};

class JsonLoaderTest : public ContentTest {
protected:
    // The remote path is the prefix plus `name`, so the default name asks for `remotePath` and is
    // kept as `localFile`.
    std::optional<Month> LoadMonth(std::string name = "2026-6.json") {
        return Run(loader.Load<Month>("DailyConfigs", "Glimmora/DailyChallengesAndroid/", name));
    }

    JsonLoader loader;
    std::string remotePath = "/Glimmora/DailyChallengesAndroid/2026-6.json";
    std::filesystem::path localFile = data / "DailyConfigs" / "2026-6.json";
};

TEST_F(JsonLoaderTest, DownloadsOnceAndThenReadsTheLocalCopy) {
    server.Answer(remotePath, {.body = R"({"days": 30})"});
    EXPECT_EQ(LoadMonth()->days, 30);
    // The answer is still being served here, so the request count below is what tells a local read
    // from a second download.
    EXPECT_EQ(LoadMonth()->days, 30);
    EXPECT_EQ(RequestsFor(remotePath), 1u);
    EXPECT_EQ(AsString(*engine::ReadFile(localFile)), R"({"days": 30})");

    // Offline, the kept copy still serves; a file never fetched is not there.
    device->reachable = false;
    EXPECT_EQ(LoadMonth()->days, 30);
    EXPECT_FALSE(LoadMonth("2026-7.json"));
    // The total still stands at one: the attempt for 2026-7 while offline never reached the
    // server.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(JsonLoaderTest, AnAnswerThatIsNoRecordIsNotKept) {
    server.Answer(remotePath, {.body = "<html><body>Sign in to the hotel wifi</body></html>",
                               .contentType = "text/html"});
    EXPECT_FALSE(LoadMonth());
    // A kept error page would be read as the local copy from then on. With no file left behind,
    // the next load asks again and gets the 31.
    EXPECT_FALSE(engine::Exists(localFile));
    server.Answer(remotePath, {.body = R"({"days": 31})"});
    EXPECT_EQ(LoadMonth()->days, 31);
}

TEST_F(JsonLoaderTest, HostileFileNamesAreNeitherFetchedNorWritten) {
    // This is where "DailyConfigs/../victim.json" would lead, so following that name in a load or
    // a delete would change or remove the file.
    ASSERT_TRUE(engine::WriteFileAtomically(data / "victim.json", std::string_view("{}")));
    for (std::string name : {"../victim.json", "/tmp/x.json", "a/b.json", "..", "x:y.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadMonth(name));
        loader.DeleteJson("DailyConfigs", name);
    }
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(engine::Exists(data / "victim.json"));
}

TEST_F(JsonLoaderTest, ReadsBuiltInTexts) {
    engine::TemporaryFolder resources;
    ASSERT_TRUE(engine::CreateFolders(resources / "DailyQuests"));
    ASSERT_TRUE(engine::WriteFileAtomically(resources / "DailyQuests/daily_quest_config.json",
                                            std::string_view(R"({"days": 3})")));
    SetBuiltInResources(engine::Resources(resources.Path()));
    // The name is passed without its ending, while the file on disk carries ".json".
    EXPECT_EQ(JsonLoader::LoadFromResources<Month>("DailyQuests/daily_quest_config")->days, 3);
    EXPECT_FALSE(JsonLoader::LoadFromResources<Month>("DailyQuests/missing"));
}

TEST_F(JsonLoaderTest, TheLevelOrderComesFromThePlayersFixedName) {
    EXPECT_FALSE(Run(LevelDataProvider().GetLevelConfig()));
    progress.saved.levelOrder = "order_harrowmere2.json";
    server.Answer("/Glimmora/BundlesAndroid/order_harrowmere2.json",
                  {.body = R"({"Levels": [{"date": "2026-01-01 00:00:00", "position": 2,
                               "path": "lake"}, {"date": "", "position": 1, "path": "1"}]})"});
    auto order = Run(LevelDataProvider().GetLevelConfig());
    ASSERT_TRUE(order);
    ASSERT_EQ(order->Levels.size(), 2u);
    // The list stays in file order: "lake" has position 2 and still comes first.
    EXPECT_EQ(order->Levels[0].path, "lake");
    EXPECT_TRUE(engine::Exists(data / "Configs" / "order_harrowmere2.json"));
}

TEST_F(JsonLoaderTest, StartUpClearsTheCachesAndKeepsTheOrderOffline) {
    // "BonusLevels" is left out on purpose: clearing has to cope with a folder that does not
    // exist, and must not create it.
    for (const char* folder : {"Configs", "DailyConfigs", "DailyLevels"}) {
        ASSERT_TRUE(engine::CreateFolders(data / folder));
        ASSERT_TRUE(engine::WriteFileAtomically(data / folder / "f", std::string_view("x")));
    }
    // The wrapper awaits the valueless clear and gives `Run` a task with a result.
    Run([](engine::Task<> clear) -> engine::Task<bool> {
        co_await std::move(clear);
        co_return true;
    }(ClearContentCaches(false, {"DailyConfigs", "DailyLevels", "BonusLevels"})));
    EXPECT_TRUE(engine::Exists(data / "Configs" / "f"));
    EXPECT_FALSE(engine::Exists(data / "DailyConfigs" / "f"));
    // Clearing empties a folder but leaves the folder itself in place.
    EXPECT_TRUE(engine::Exists(data / "DailyConfigs"));
    EXPECT_FALSE(engine::Exists(data / "BonusLevels"));

    Run([](engine::Task<> clear) -> engine::Task<bool> {
        co_await std::move(clear);
        // With `true`, Configs is emptied even though the list of folders is empty.
        co_return true;
    }(ClearContentCaches(true, {})));
    EXPECT_FALSE(engine::Exists(data / "Configs" / "f"));
}

}  // namespace
}  // namespace hm
